/*
 * Turns the data- attributes of a drawing into a tree of nodes with their pictures, or a sheet
 * into a list of named pictures. The cutter first gives each node an id, then works down from the
 * root: it reads a node's attributes, sorts its contents into own art, title and child nodes,
 * renders the art, places the node and cuts the children. Boxes and points stay in drawing
 * coordinates until toJson measures them from the bottom left of the parent's box, with y up.
 * Complaints are thrown as plain text on the way and get the node's path at the top.
 */
#include "Layout.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace assets {
namespace {

using Element = pugi::xml_node;
using Names = std::set<std::string_view>;

const Names NODE_ATTRIBUTES = {"data-node",     "data-kind",    "data-touch", "data-box",     "data-anchor",
                               "data-crop",     "data-density", "data-clip",  "data-opacity", "data-visible",
                               "data-rotation", "data-scale",   "data-color", "data-tag",     "data-lang",
                               "data-percent",  "data-file",    "data-ja",    "data-ko",      "data-valign"};
const Names TITLE_ATTRIBUTES = {"data-title", "data-ja", "data-ko"};
const Names SHEET_ATTRIBUTES = {"data-file", "data-box"};
const Names KINDS = {"image", "button", "text", "bar", "particles", "node"};
const Names LANGUAGES = {"en", "ja", "ko"};
// What counts as art. Other elements, such as defs or clipPath, are passed over when a node is
// scanned.
const Names SHAPES = {"path",    "rect", "circle", "ellipse", "line", "polyline",
                      "polygon", "text", "use",    "image",   "svg"};

// The complaint is put together even if the condition holds, so its parts must be valid in both
// cases.
void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void checkAttributes(Element element, const Names& allowed) {
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        // A misspelt data- attribute is an error rather than silently without effect. Ordinary SVG
        // attributes are not checked.
        require(!name.starts_with("data-") || allowed.contains(name), "unknown or misplaced attribute " + name);
    }
}

// Gives nothing if the attribute is missing, but throws if it is there with the wrong count, so a
// default never hides a mistake.
std::optional<std::vector<double>> numbers(Element element, const char* name, size_t count) {
    const auto attribute = element.attribute(name);
    if (!attribute) return {};
    auto values = parseNumbers(attribute.value());
    require(values.size() == count, name + (" takes " + std::to_string(count)) + " number(s)");
    return values;
}

double number(Element element, const char* name, double fallback) {
    const auto values = numbers(element, name, 1);
    return values ? values->front() : fallback;
}

// The four numbers are in the element's own user space, inside its transform; the result is in
// drawing coordinates. Empty boxes are refused, as toJson divides by the width and height.
std::optional<Box> rectangle(Element element, const char* name) {
    const auto n = numbers(element, name, 4);
    if (!n) return {};
    require((*n)[2] > 0 && (*n)[3] > 0, name + std::string(" is empty"));
    return UserSpace(element).toDrawing(Box{(*n)[0], (*n)[1], (*n)[2], (*n)[3]});
}

bool flag(Element element, const char* name, bool fallback) {
    const auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    const std::string_view value = attribute.value();
    require(value.empty() || value == "true" || value == "false",
            name + std::string(" is \"\", \"true\" or \"false\""));
    // A bare attribute such as data-clip="" means true.
    return value != "false";
}

Rgb parseColor(std::string text) {
    // Doubles the digits of the short form: #f80 becomes #ff8800.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    // Checks each digit first, since stoi would stop quietly at the first character it cannot
    // read.
    require(text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos,
            "the colour \"" + text + "\" must be written #rrggbb");
    const int value = std::stoi(text.substr(1), nullptr, 16);
    // Shifts bind tighter than &, so #8d5a3c gives 141, 90 and 60.
    return {value >> 16, value >> 8 & 255, value & 255};
}

// The nearest value wins, starting with the element itself. Past the top the handle is null, and
// its missing attribute gives the fallback.
std::string inherited(Element element, const char* name, const char* fallback) {
    while (element && !element.attribute(name)) element = element.parent();
    return element.attribute(name).as_string(fallback);
}

LiveText readText(Element element) {
    require(element.name() == std::string_view("text"), "live text must be a <text> element");
    const auto withBreaks = [](std::string text) {
        // Turns a backslash followed by n, as typed in the drawing, into a real line break.
        for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
        return text;
    };
    LiveText text;
    text.byLanguage["en"] = withBreaks(element.child_value());
    for (const std::string language : {"ja", "ko"}) {
        if (const auto given = element.attribute(("data-" + language).c_str())) {
            text.byLanguage[language] = withBreaks(given.value());
        }
    }
    const UserSpace space(element);
    const double size = std::stod(inherited(element, "font-size", "30"));
    const std::string anchor = inherited(element, "text-anchor", "start");
    // The size is in drawing units: font size 30 inside scale(2) gives 60.
    text.size = size * space.scale();
    text.color = parseColor(inherited(element, "fill", "#000000"));
    text.align = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
    text.hangs = element.attribute("data-valign").value() == std::string_view("top");
    constexpr double BASELINE_TO_MIDDLE = 0.35;
    // SVG places text by its baseline, so the point is raised to about the middle of the line: y
    // 50 at size 20 becomes 43. Doing this before the transform keeps it right for turned or
    // scaled text. Hanging text keeps its y, which then stands for the top.
    text.position = space.toDrawing(
        Point{number(element, "x", 0), number(element, "y", 0) - (text.hangs ? 0 : BASELINE_TO_MIDDLE * size)});
    return text;
}

// A node without languages is shown in all of them, so it shares one with any other node.
bool shareALanguage(const LayoutNode& a, const LayoutNode& b) {
    return a.languages.empty() || b.languages.empty() ||
           std::ranges::find_first_of(a.languages, b.languages) != a.languages.end();
}

/// Gives the element an id if it has none, for the renderer to find it by.
std::string identify(Element element, int& counter) {
    // Ids from the file have all been renamed to begin with "f" and a number, so "cut-0" cannot
    // clash with them.
    if (!element.attribute("id")) element.append_attribute("id") = ("cut-" + std::to_string(counter++)).c_str();
    return element.attribute("id").value();
}

constexpr auto ONLY_GROUPS = "only a <g> can hold nodes";

bool holdsNodes(Element element) {
    // Looks at descendants only, and goes by the presence of the attribute, so nodes with an empty
    // name count too.
    return element.find_node([](Element inner) { return inner.attribute("data-node"); });
}

/// What one node holds, apart from whatever its child nodes hold.
struct Contents {
    bool hasArt = false;
    Element title;
    std::vector<Element> children;

    void scan(Element parent) {
        for (const Element element : parent.children()) {
            const std::string name = element.name();
            if (element.attribute("data-node")) {
                // The search stops at a child node; what lies inside belongs to that child and is
                // scanned when it is cut.
                children.push_back(element);
            } else if (element.attribute("data-title")) {
                checkAttributes(element, TITLE_ATTRIBUTES);
                title = element;
            } else if (name == "g" || SHAPES.contains(name)) {
                checkAttributes(element, {});
                if (name == "g") {
                    // Plain groups are transparent to the scan: nodes and art inside them belong
                    // to the node being scanned.
                    scan(element);
                    continue;
                }
                require(!holdsNodes(element), ONLY_GROUPS);
                // A node's own art becomes one picture behind all its children, so art drawn after
                // a child would end up beneath it. This is not a call of require because its
                // message would read the last child even when there is none.
                if (!children.empty()) {
                    throw std::runtime_error("<" + name + "> is drawn after the child node \"" +
                                             children.back().attribute("data-node").value() +
                                             "\"; move it up, or wrap it in data-node=\"\"");
                }
                hasArt = true;
            }
        }
    }
};

class Cutter {
public:
    explicit Cutter(Drawing& drawing) : drawing(drawing) {
        int counter = 0;
        // All ids must be in place before the first renderer is made, as one renderer serves many
        // nodes.
        for (const auto& found : drawing.root().select_nodes("//*[@data-node]")) {
            // Props are copied into defs and may be shown several times or only through a
            // reference, so a node in there would have no single place.
            require(!found.node().select_node("ancestor::defs"),
                    std::string("the node \"") + found.node().attribute("data-node").value() + "\" lies inside a prop");
            identify(found.node(), counter);
        }
    }

    LayoutNode cut() {
        try {
            // The root passes through the same steps as other nodes, then becomes a plain node
            // covering the whole drawing, anchored at its bottom left.
            LayoutNode root = cut(drawing.root(), drawing.bounds(), 1);
            root.kind = "node";
            root.box = drawing.bounds();
            root.anchor = {0, root.box.height};
            return root;
        } catch (const std::exception& error) {
            // The exception skips the line that restores the current node, so it still names the
            // one that failed.
            throw faultIn(current, error.what());
        }
    }

private:
    LayoutNode cut(Element element, Box crop, double density) {
        const Element parent = std::exchange(current, element);
        LayoutNode node = readAttributes(element);
        // A node's own crop replaces the inherited one and may be larger; it is not intersected
        // with it. This value and the density pass on to the children.
        crop = rectangle(element, "data-crop").value_or(crop);
        density = number(element, "data-density", density);
        require(density > 0, "data-density must be more than 0");
        // The root is an <svg>, which is also listed as a shape, so it needs an exception here.
        require(!SHAPES.contains(element.name()) || element == drawing.root() || !holdsNodes(element), ONLY_GROUPS);

        Contents contents;
        if (node.kind == "text") {
            node.text = readText(element);
        } else if (element != drawing.root() && SHAPES.contains(element.name())) {
            // A node that is a single shape is its own art, with nothing inside to sort.
            contents.hasArt = true;
        } else {
            contents.scan(element);
        }
        if (contents.title) {
            require(node.kind == "button", "only a button has a title");
            node.text = readText(contents.title);
        }
        // Trimming shrinks the picture's place along with its pixels, and place may take the
        // node's box from it, so this has to come first.
        if (contents.hasArt) node.picture = renderOwnArt(element, contents, crop, density).trimmed();
        place(node, element);

        for (const Element childElement : contents.children) {
            LayoutNode child = cut(childElement, crop, density);
            for (const LayoutNode& sibling : node.children) {
                // Names must be unique among siblings unless the two are never shown together,
                // such as one for "en" and one for "ja". Unnamed nodes may repeat.
                require(child.name.empty() || child.name != sibling.name || !shareALanguage(child, sibling),
                        "two children are named \"" + child.name + '"');
            }
            node.children.push_back(std::move(child));
        }
        // Back to the parent, so that a later complaint, such as one about equal names, is laid to
        // it and not to the child.
        current = parent;
        return node;
    }

    static LayoutNode readAttributes(Element element) {
        checkAttributes(element, NODE_ATTRIBUTES);
        LayoutNode node;
        node.name = element.attribute("data-node").value();
        node.kind = element.attribute("data-kind").as_string("image");
        require(KINDS.contains(node.kind), "unknown kind \"" + node.kind + '"');
        node.particleFile = element.attribute("data-file").value();
        // Holds only if both are given or neither is.
        require((node.kind == "particles") != node.particleFile.empty(), "data-file goes with the kind \"particles\"");
        node.touch = flag(element, "data-touch", node.kind == "button");
        require(!node.touch || (node.kind != "node" && node.kind != "particles"), "this kind cannot take touches");
        node.visible = flag(element, "data-visible", true);
        node.clip = flag(element, "data-clip", false);
        const double opacity = number(element, "data-opacity", 255);
        // Clamped first because converting a number outside the range of int is undefined. The
        // comparison then refuses whatever was changed: 300 became 255 and 12.5 became 12.
        node.opacity = int(std::clamp(opacity, 0.0, 255.0));
        require(node.opacity == opacity, "data-opacity is a whole number from 0 to 255");
        node.tag = int(number(element, "data-tag", -1));
        node.rotation = number(element, "data-rotation", 0);
        node.percent = number(element, "data-percent", 100);
        node.color = parseColor(element.attribute("data-color").as_string("#ffffff"));
        if (const auto scale = element.attribute("data-scale")) {
            const auto n = parseNumbers(scale.value());
            // Checked before the first and last are read, as the list may be empty. One number
            // serves both axes.
            require(n.size() == 1 || n.size() == 2, "data-scale takes one or two numbers");
            node.scale = {n.front(), n.back()};
        }
        std::istringstream languages(element.attribute("data-lang").value());
        // The push happens in the loop's step, after the check in the body has accepted the
        // language.
        for (std::string language; languages >> language; node.languages.push_back(language)) {
            require(LANGUAGES.contains(language), "unknown language \"" + language + '"');
        }
        return node;
    }

    void place(LayoutNode& node, Element element) const {
        // Text has no extent of its own here: its box is empty and sits at its position. toJson
        // takes its anchor from the alignment, so nothing is divided by that zero size.
        if (node.kind == "text") {
            node.anchor = node.text->position;
            node.box = {node.anchor.x, node.anchor.y, 0, 0};
            return;
        }
        // A given data-box wins, then the place of the trimmed picture; a node with neither covers
        // the whole drawing.
        node.box =
            rectangle(element, "data-box").value_or(node.picture.surface ? node.picture.place : drawing.bounds());
        const auto anchor = numbers(element, "data-anchor", 2);
        // Defaults to the middle of the box. A given anchor is in the element's user space and may
        // lie outside the box.
        node.anchor = anchor ? UserSpace(element).toDrawing(Point{(*anchor)[0], (*anchor)[1]}) : node.box.middle();
    }

    Picture renderOwnArt(Element element, const Contents& contents, Box crop, double density) {
        const std::string id = element == drawing.root() ? "" : element.attribute("id").value();
        std::vector<Element> hidden = contents.children;
        if (contents.title) hidden.push_back(contents.title);
        // Without anything to hide, and with the crop inside the drawing, one renderer made on
        // first use serves all such nodes. Other cases need a renderer of their own.
        if (hidden.empty() && drawing.bounds().contains(crop)) {
            if (!whole) whole.emplace(drawing);
            return whole->render(id, crop, density);
        }
        for (Element other : hidden) {
            // An existing display attribute has to go first, since an element must not carry two
            // of the same name.
            other.remove_attribute("display");
            other.append_attribute("display") = "none";
        }
        // Made while the children are hidden. They must be shown again right afterwards, or they
        // would be missing when their own turn comes.
        const Renderer withoutChildren(drawing, crop);
        for (Element other : hidden) other.remove_attribute("display");
        return withoutChildren.render(id, crop, density);
    }

    Drawing& drawing;
    std::optional<Renderer> whole;
    Element current;  ///< the node being cut
};

nlohmann::json toJson(const LayoutNode& node, const Box& parent) {
    // Measures from the box's bottom left corner with y up: in a box at 20,10 of size 80 x 60, the
    // point 120,30 becomes 100,40.
    const auto within = [](const Box& box, Point point) { return std::array{point.x - box.x, box.bottom() - point.y}; };
    nlohmann::json json = {{"name", node.name},
                           {"kind", node.kind},
                           {"position", within(parent, node.anchor)},
                           {"size", {node.box.width, node.box.height}},
                           {"scale", {node.scale.x, node.scale.y}},
                           {"rotation", node.rotation},
                           {"opacity", node.opacity},
                           {"color", node.color},
                           {"tag", node.tag},
                           {"visible", node.visible},
                           {"touch", node.touch},
                           {"clip", node.clip}};
    if (node.kind == "text") {
        // Fractions of the text's size: its alignment across, and the top or the middle in height.
        json["anchor"] = {node.text->align, node.text->hangs ? 1 : 0.5};
    } else {
        const auto [x, y] = within(node.box, node.anchor);
        // A fraction of the box, so the default anchor gives 0.5 and 0.5.
        json["anchor"] = {x / node.box.width, y / node.box.height};
    }
    if (node.picture.surface) {
        const Box& place = node.picture.place;
        // The name under which Builder saves the picture, so the two must go on using the same
        // function.
        json["picture"] = {{"file", node.picture.contentName()},
                           {"origin", within(node.box, {place.x, place.bottom()})},
                           {"size", {place.width, place.height}}};
    }
    if (node.text) {
        json["text"] = {{"strings", node.text->byLanguage},
                        {"size", node.text->size},
                        {"color", node.text->color},
                        {"align", node.text->align},
                        {"position", within(node.box, node.text->position)}};
    }
    if (node.kind == "bar") json["percent"] = node.percent;
    if (node.kind == "particles") json["file"] = node.particleFile;
    if (!node.languages.empty()) json["languages"] = node.languages;
    // The key appears only if there are children, so readers must allow for its absence.
    for (const LayoutNode& child : node.children) json["children"].push_back(toJson(child, node.box));
    return json;
}

}  // namespace

LayoutNode cutLayout(Drawing& drawing) { return Cutter(drawing).cut(); }

std::vector<std::pair<std::string, Picture>> cutSheet(Drawing& drawing) {
    const auto found = drawing.root().select_nodes("//*[@data-file]");
    int counter = 0;
    // Done for the whole sheet before the renderer is made, because that one renderer finds each
    // picture by its id.
    for (const auto& each : found) identify(each.node(), counter);

    const Renderer renderer(drawing);
    std::vector<std::pair<std::string, Picture>> pictures;
    for (const auto& each : found) {
        const Element element = each.node();
        const std::string file = element.attribute("data-file").value();
        try {
            checkAttributes(element, SHEET_ATTRIBUTES);
            // The file goes straight into a single folder, so a name must not contain a path.
            require(file.find('/') == file.npos && (file.ends_with(".png") || file.ends_with(".jpg")),
                    "must be a bare .png or .jpg name");
            const auto box = rectangle(element, "data-box");
            // The box alone sets the picture's size: nothing is trimmed, and a 16 x 16 square in a
            // 32 x 16 box keeps its empty half.
            require(box.has_value(), "needs a data-box");
            pictures.emplace_back(file, renderer.render(element.attribute("id").value(), *box));
        } catch (const std::exception& error) {
            throw std::runtime_error("picture \"" + file + "\": " + error.what());
        }
    }
    return pictures;
}

// The root has no parent and is measured in its own box, which puts its bottom left anchor at 0,0.
nlohmann::json toJson(const LayoutNode& root) { return toJson(root, root.box); }

}  // namespace assets
