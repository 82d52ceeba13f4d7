/*
 * Turns a JSON layout into a tree of nodes. `loadLayout` parses the file and passes it to `build`,
 * which makes a node of the right kind, sets its properties and calls itself for the children. A
 * key read with `at` is required: if it is absent the JSON library throws, and the catch in
 * `loadLayout` gives up the whole tree, not just the node concerned.
 */
#include "Layout.h"

#include <nlohmann/json.hpp>

#include "Director.h"
#include "Files.h"
#include "Log.h"
#include "Particles.h"
#include "Widget.h"

namespace engine {
namespace {

using Json = nlohmann::json;

template <class Pair>
Pair pairOf(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

Color colorOf(const Json& json) { return {json.at(0), json.at(1), json.at(2)}; }

void setUpText(Label& label, const Json& text) {
    const Json& strings = text.at("strings");
    label.setFontSize(text.at("size"));
    label.setAlignment(text.at("align"));
    label.setTextColor(colorOf(text.at("color")));
    // The English string is looked up even if the current language has its own, so a text without
    // one fails the layout.
    label.setString(strings.value(codeOf(currentLanguage()), strings.at("en").get<std::string>()));
}

Node* makeOfKind(const Json& json) {
    const std::string kind = json.at("kind");
    // Even a plain node is a sprite, which lets `build` give it a picture.
    if (kind == "node") return make<Sprite>();
    if (kind == "image") return make<ImageView>();
    if (kind == "particles") return ParticleSystem::create(json.at("file"));
    if (kind == "text") {
        Label* label = make<Label>();
        setUpText(*label, json.at("text"));
        return label;
    }
    if (kind == "bar") {
        LoadingBar* bar = make<LoadingBar>();
        bar->setPercent(json.at("percent"));
        return bar;
    }
    if (kind != "button") throw std::runtime_error("unknown kind " + kind);
    Button* button = make<Button>();
    if (const auto text = json.find("text"); text != json.end()) {
        Label* title = button->getTitleLabel();
        setUpText(*title, *text);
        // The alignment doubles as the horizontal anchor: at 0.5 the title is centred on its
        // position, at 0 it starts there.
        title->setAnchorPoint({text->at("align"), 0.5f});
        title->setPosition(pairOf<Vec2>(text->at("position")));
    }
    return button;
}

// Without a list the node exists in every language; with an empty list, in none.
bool existsInThisLanguage(const Json& json) {
    const auto languages = json.find("languages");
    return languages == json.end() || std::count(languages->begin(), languages->end(), codeOf(currentLanguage()));
}

Node* build(const Json& json) {
    Node* node = makeOfKind(json);
    node->setName(json.at("name"));
    node->setTag(json.at("tag"));
    // A text gets no content size here; the `size` within its `text` is that of the font.
    if (json.at("kind") != "text") node->setContentSize(pairOf<Size>(json.at("size")));
    node->setAnchorPoint(pairOf<Vec2>(json.at("anchor")));
    node->setPosition(pairOf<Vec2>(json.at("position")));
    node->setScale(pairOf<Vec2>(json.at("scale")));
    node->setRotation(json.at("rotation"));
    node->setVisible(json.at("visible"));
    node->setOpacity(json.at("opacity"));
    // `setColor` keeps the alpha, so the opacity set just before survives.
    node->setColor(colorOf(json.at("color")));
    node->setClipsChildren(json.at("clip"));
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->setTouchEnabled(json.at("touch"));
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && json.contains("picture")) {
        const Json& picture = json.at("picture");
        sprite->setTexture(picture.at("file"),
                           Rect::at(pairOf<Vec2>(picture.at("origin")), pairOf<Size>(picture.at("size"))));
    }
    if (const auto children = json.find("children"); children != json.end()) {
        for (const Json& child : *children) {
            // A child of another language is skipped with its whole subtree, before any of its
            // keys are read. No z-order is set here, so siblings keep the order of the file.
            if (existsInThisLanguage(child)) node->addChild(build(child));
        }
    }
    return node;
}

}  // namespace

Node* loadLayout(const std::string& file) {
    Node* root = Node::create();
    if (director().files().require("layout", file)) {
        try {
            // `root` changes only once `build` has returned, so after an exception it is still the
            // empty node. The nodes made until then belong to the autorelease pool and go with it.
            root = build(Json::parse(director().files().readAsset(file).value_or("")));
        } catch (const std::exception& error) {
            log::error("corrupt layout %s: %s", file.c_str(), error.what());
        }
    }
    root->setName(file);
    return root;
}

}  // namespace engine
