/*
 * Turns one line of text into one action on the headless host and one line of JSON. The line is
 * split by a small reader that throws when an argument is missing or left over; the command is
 * then matched, the host is called, and nodes or events are described as JSON. Arguments are read
 * before the host is called, so a malformed command changes nothing in the game. Complaints about
 * the command become an "error" answer, while other exceptions pass through to the caller.
 */
#include "Drive.h"

#include <cxxabi.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/EditBox.h"
#include "Engine/Scene.h"
#include "Host/Shared/Owned.h"

namespace host {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// The one exception that drive() turns into an answer, so a failure inside the game is not
// mistaken for a mistyped command.
struct Unreadable : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads the words of a command. Each function throws if what it wants is not there.
class Words {
public:
    // Cuts the line at a carriage return, so input with Windows line ends works. Without one, find
    // gives npos and substr keeps the whole line.
    explicit Words(const std::string& line) : stream(line.substr(0, line.find('\r'))) { stream >> verb; }

    void none() {
        if (std::string extra; stream >> extra) fail("has too many arguments");
    }
    Vec2 point() {
        Vec2 result;
        // Reading stops at the first character that is no number, so in "tap 1 2x" the x is left
        // over for none() to reject.
        if (!(stream >> result.x >> result.y)) fail("needs X and Y");
        none();
        return result;
    }
    float seconds() {
        constexpr float A_WEEK = 7 * 24 * 3600;
        float result;
        // The limit keeps the frame count finite and countable: a week at 60 frames a second is
        // 36,288,000 frames.
        if (!(stream >> result) || result < 0 || result > A_WEEK) fail("needs a number of seconds, up to a week");
        none();
        return result;
    }
    /// All that follows the space after the verb.
    std::string rest() {
        std::string result;
        // Skips exactly one character, so "type  a" types a space and then "a". For a bare verb
        // the stream is already at its end, the read fails and the result stays empty.
        std::getline(stream.ignore(), result);
        return result;
    }
    [[noreturn]] void fail(const std::string& reason) const { throw Unreadable("'" + verb + "' " + reason); }

    std::string verb;

private:
    std::istringstream stream;
};

/// A float widened to a double would print as 0.30000001192092896.
double rounded(float value) { return std::round(double(value) * 10000) / 10000; }

std::string classOf(const Node& node) {
    const Owned<char, std::free> demangled(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
    const std::string name = demangled.get();
    // Searches backwards from the first '<', so colons inside template arguments do not count:
    // "a::B<c::D>" gives "B<c::D>". With no colon, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->getTitle();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->getText();
    return "";
}

Json describe(const Node& node) {
    const Rect box = node.getScreenBox();
    const Color color = node.getColor();
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    Json children = Json::array();
    for (const Node* child : node.getChildren()) children.push_back(describe(*child));
    // Each pair that starts with a string becomes a key and its value, and ordered_json keeps them
    // in the order written here. Children are described by recursion, in the order the node holds
    // them.
    return {{"id", node.getId()},
            {"class", classOf(node)},
            {"name", node.getName()},
            {"tag", node.getTag()},
            {"visible", node.isVisible()},
            {"opacity", node.getOpacity()},
            {"touch", widget ? widget->isTouchEnabled() : node.claimsTouch(box.middle())},
            {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
            {"rotation", rounded(node.getRotation())},
            {"scale", {rounded(node.getScale().x), rounded(node.getScale().y)}},
            {"color", {color.r, color.g, color.b}},
            {"text", textOf(node)},
            {"image", sprite ? sprite->getTextureName() : ""},
            {"children", std::move(children)}};
}

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    // For a float this overload wins over the generic one below, which would print the widened
    // digits.
    Json operator()(float value) const { return rounded(value); }
    Json operator()(const auto& value) const { return value; }
};

Json describe(const Event& event) {
    if (event.kind != Event::Kind::Host) {
        return {{"kind", event.kind == Event::Kind::Music ? "music" : "effect"},
                {"file", event.file},
                {"volume", rounded(event.volume)}};
    }
    Json args = Json::array();
    for (const auto& value : event.args) args.push_back(std::visit(ToJson(), value));
    return {{"kind", "host"}, {"method", event.method}, {"args", std::move(args)}};
}

Json carryOut(Headless& host, Words words) {
    static const std::map<std::string, void (Headless::*)(Vec2)> TOUCHES = {
        {"down", &Headless::down}, {"move", &Headless::move}, {"up", &Headless::up}, {"tap", &Headless::tap}};

    const std::string& verb = words.verb;
    if (const auto touch = TOUCHES.find(verb); touch != TOUCHES.end()) {
        (host.*touch->second)(words.point());
    } else if (verb == "wait") {
        host.wait(words.seconds());
    } else if (verb == "type") {
        host.type(words.rest());
    } else if (verb == "background" || verb == "foreground") {
        words.none();
        verb == "background" ? host.background() : host.foreground();
    } else if (verb == "shot") {
        // The file name is the rest of the line, so it may contain spaces.
        if (const std::string file = words.rest(); !host.shot(file)) words.fail("cannot write '" + file + "'");
    } else if (verb == "tree") {
        words.none();
        const Scene* scene = host.director().getScene();
        return scene ? describe(*scene) : Json();
    } else if (verb == "at") {
        const Node* node = host.director().swallowerAt(words.point());
        // With no node there the id is null, and the answer is still an object.
        return {{"id", node ? Json(node->getId()) : Json()}};
    } else if (verb == "events") {
        words.none();
        Json events = Json::array();
        for (const Event& event : host.takeEvents()) events.push_back(describe(event));
        return {{"events", std::move(events)}};
    } else {
        words.fail("is not a command");
    }
    // Commands with nothing to report answer {}, so each line of input still gets its line of
    // output.
    return Json::object();
}

}  // namespace

std::string drive(Headless& host, const std::string& command) {
    Json answer;
    try {
        answer = carryOut(host, Words(command));
    } catch (const Unreadable& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, from a file
    // name or a typed text, are replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace host
