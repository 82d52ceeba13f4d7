/*
 * Loads SVG files into a cache shared by all drawings and gives each drawing a private copy that
 * needs no other file. The constructor copies the document and has adopt walk through it, renaming
 * ids, redirecting references and splicing in parts. On the way, resolve notes each prop referred
 * to, and copyProps then copies those that are not there yet, which may in turn ask for more. The
 * cached documents are only read, so one file can serve many drawings.
 */
#include "Drawing.h"

#include <sstream>

namespace assets {
namespace fs = std::filesystem;

const SvgFiles::File& SvgFiles::get(const fs::path& path) {
    // Held while loading too, so that two threads asking for the same new file do not both parse
    // it. The returned reference outlives the lock because entries are never removed or replaced.
    const std::lock_guard lock(mutex);
    if (const auto known = files.find(path); known != files.end()) return *known->second;

    auto file = std::make_unique<File>();
    if (const auto result = file->document.load_file(path.c_str()); !result) {
        throw std::runtime_error(path.filename().string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    }
    // These handles point into the document, which stays where it is because the File lives on the
    // heap.
    for (const auto& found : file->document.select_nodes("//*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        if (!file->elementsById.emplace(id, found.node()).second) {
            throw std::runtime_error(path.filename().string() + " has two elements with the id \"" + id + '"');
        }
    }
    // Only a file that passed all checks is remembered; a faulty one throws again for each drawing
    // that uses it.
    return *files.emplace(path, std::move(file)).first->second;
}

std::runtime_error faultIn(pugi::xml_node element, const std::string& complaint) {
    std::string path;
    // Climbs to the top and puts each name in front, giving a path such as front/box/knob. Nodes
    // with an empty name are left out.
    for (; element; element = element.parent()) {
        const std::string name = element.attribute("data-node").value();
        if (!name.empty()) path = path.empty() ? name : name + '/' + path;
    }
    return std::runtime_error(path.empty() ? complaint : "node \"" + path + "\": " + complaint);
}

Drawing::Drawing(const fs::path& path, SvgFiles& files) : files(files) {
    // One spelling per file, so that a path through ".." finds the same cache entry and file
    // number.
    const fs::path origin = fs::absolute(path).lexically_normal();
    document.reset(files.get(origin).document);

    const auto n = parseNumbers(root().attribute("viewBox").value());
    if (n.size() != 4 || n[0] != 0 || n[1] != 0) throw std::runtime_error("the viewBox must be \"0 0 width height\"");
    viewBox = {0, 0, n[2], n[3]};

    // The drawing counts as open itself, so a part that includes it is caught too.
    openParts.insert(origin);
    adopt(root(), origin);
    copyProps();
}

std::string Drawing::text() const {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

std::string Drawing::text(Box view) const {
    std::ostringstream numbers;
    numbers << view.x << ' ' << view.y << ' ' << view.width << ' ' << view.height;
    // Changes the viewBox for a moment and puts it back, although the method is const. Two threads
    // must therefore not use one drawing at the same time.
    pugi::xml_attribute attribute = root().attribute("viewBox");
    const std::string own = attribute.value();
    attribute = numbers.str().c_str();
    const std::string result = text();
    attribute = own.c_str();
    return result;
}

// The renderer does not follow references inside other files, so every id gets a name that is unique in this
// document, and every reference is pointed at that name.
void Drawing::adopt(pugi::xml_node element, const fs::path& origin) {
    for (auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") {
            value = localId(origin, value);
            presentIds.insert(value);
        } else if (name == "href" || name == "xlink:href") {
            value = resolve(element, value, origin);
        } else {
            // One value can hold several references. The search goes on behind the "url(" just
            // handled, so it does not find the same one again.
            for (size_t at = value.find("url("); at != value.npos; at = value.find("url(", at)) {
                at += 4;
                const size_t length = value.find(')', at) - at;
                value.replace(at, length, resolve(element, value.substr(at, length), origin));
            }
        }
        attribute.set_value(value.c_str());
    }
    // Runs before the part is spliced in. The part's children are adopted by include with their
    // own file as origin; here they would be renamed a second time, against the wrong file.
    for (auto child : element.children()) adopt(child, origin);

    if (const auto part = element.attribute("data-include")) {
        include(element, (origin.parent_path() / part.value()).lexically_normal());
        // The cutter refuses data- attributes that it does not know, and this one has done its
        // work.
        element.remove_attribute(part);
    }
}

void Drawing::include(pugi::xml_node element, const fs::path& part) {
    // Holds the chain of files being spliced in right now, so a part may appear twice side by side
    // but not within itself.
    if (!openParts.insert(part).second) throw faultIn(element, part.filename().string() + " includes itself");
    for (auto child : files.get(part).document.document_element().children()) adopt(element.append_copy(child), part);
    openParts.erase(part);
}

std::string Drawing::resolve(pugi::xml_node user, std::string_view reference, const fs::path& origin) {
    const size_t hash = reference.find('#');
    // Relative to the file in which the reference stands, not to the drawing: paper.svg#paint
    // inside props/toys.svg means props/paper.svg.
    const fs::path file = hash == 0 ? origin : (origin.parent_path() / reference.substr(0, hash)).lexically_normal();
    const std::string id(hash == reference.npos ? "" : reference.substr(hash + 1));
    if (!fs::is_regular_file(file) || !files.get(file).elementsById.contains(id)) {
        throw faultIn(user, "unknown prop \"" + std::string(reference) + "\" in " + origin.filename().string());
    }
    // Noted even if the element is in the drawing itself; copyProps finds its id present and skips
    // it.
    wanted.emplace_back(file, id);
    return '#' + localId(file, id);
}

std::string Drawing::localId(const fs::path& file, std::string_view id) {
    // A file gets its number when it is first mentioned, so the same input gives the same names in
    // each run and the fingerprint stays stable. If toys.svg comes first and paper.svg second,
    // their two "paint" ids become f0-paint and f1-paint.
    const size_t number = fileNumbers.emplace(file, fileNumbers.size()).first->second;
    return 'f' + std::to_string(number) + '-' + std::string(id);
}

// Only the props in use are copied, so that redrawing a prop rebuilds just the views that show it.
void Drawing::copyProps() {
    auto defs = root().prepend_child("defs");
    while (!wanted.empty()) {
        const auto [file, id] = wanted.back();
        wanted.pop_back();
        // Props used twice are copied once, and props that refer to each other in a circle come to
        // an end.
        if (presentIds.contains(localId(file, id))) continue;
        adopt(defs.append_copy(files.get(file).elementsById.at(id)), file);
    }
}

}  // namespace assets
