/*
 * Turns paths of node names into touches on a game that runs inside the test's own process. A tap
 * looks its node up again at each frame, until the input is free and some point of the node would
 * really receive the touch, and then sends that point to the host. Game time advances through the
 * waiting functions, which run `meanwhile` before each look or frame. `launch`, `restart` or
 * `start` must come first, because the other calls use the host that they create.
 */
#include "Player.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <ranges>

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Quorin/Common.h"
#include "Room/LockResets.h"
#include "Scene/GameScene.h"
#include "Scene/ItemListLayer.h"

namespace {

constexpr Rect SCREEN{0, 0, 640, 1136};
constexpr int BLOCK_Z_ORDER = 1000;

// Goes by the object's real class, not the pointer's. The demangled name is allocated with malloc,
// so `free` has to release it.
std::string classOf(const Node* node) {
    if (!node) return "";
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

Node* currentScene() { return SceneManager::getInstance()->currentScene; }

// "#3" compares the tag with 3, and anything else the whole name. A number must follow the "#", or
// `stoi` throws.
bool matches(const Node& node, const std::string& name) {
    return name.starts_with('#') ? node.getTag() == std::stoi(name.substr(1)) : node.getName() == name;
}

/// Nearest the root first, and of those the one drawn last.
Node* search(Node* root, const std::string& name) {
    for (std::deque<Node*> queue{root}; !queue.empty(); queue.pop_front()) {
        if (matches(*queue.front(), name)) return queue.front();
        // Children are drawn in order, so the reversed order meets the one on top first among
        // nodes of the same depth.
        for (Node* child : queue.front()->getChildren() | std::views::reverse) queue.push_back(child);
    }
    return nullptr;
}

Node* footerButton(const std::string& name) {
    Node* footer = search(currentScene(), "footer");
    return footer ? footer->findChild(name) : nullptr;
}

}  // namespace

// The old game goes first, so that it cannot touch the statics once they are reset. They belong to
// the process and would otherwise carry over from one launch to the next.
Player& Player::launch() {
    kill();
    // What a new process would start with.
    GameManager::isTouch = false;
    resetLocksForNewGame();

    // A copy, so that falling back on `disk` does not change the options that the test has set.
    auto chosen = options;
    if (!chosen.storage) chosen.storage = &disk;
    headless.emplace(chosen).launch(application);
    return *this;
}

Player& Player::restart() {
    launch();
    // The very first title has a pop-up over it.
    const auto isReady = [this] { return canTap("load") || (hasOverlay("LineAt") && canTap("close")); };
    if (waitUntil("the title", isReady).hasOverlay("LineAt")) tap("close");
    tap("load").waitUntil("the play screen", [this] { return scene() == "GameScene"; });
    // Drops the events of the title and the fade, so that `heard` begins with the play screen.
    settle().host().takeEvents();
    return *this;
}

// Kills before it replaces the files, so that nothing the old game does can alter the new ones.
// Only `disk` is filled: a game with another storage in `options` does not see this save.
Player& Player::start(const Save& save) {
    kill();
    disk.saves = save.files();
    return restart();
}

// Rounds to the nearest whole frame. Zero or less runs none.
Player& Player::wait(float seconds) {
    for (long frames = std::lround(seconds * host::Headless::FRAMES_PER_SECOND); frames > 0; --frames) {
        meanwhile();
        headless->frame();
    }
    return *this;
}

// Looks before the first frame, so what is already true costs no time. With 0 seconds it looks,
// runs one frame, looks once more and throws.
Player& Player::waitUntil(const std::string& what, const std::function<bool()>& isSo, float seconds) {
    for (int frames = 0; meanwhile(), !isSo(); ++frames) {
        if (frames > seconds * host::Headless::FRAMES_PER_SECOND) {
            throw Stuck("waited in vain for " + what + " in " + scene() + ' ' + topView());
        }
        headless->frame();
    }
    return *this;
}

// A block is a direct child of the scene, told by its global z order alone.
bool Player::isInputBlocked() const {
    if (director().isFading()) return true;
    return std::ranges::any_of(currentScene()->getChildren(),
                               [](Node* child) { return child->getGlobalZOrder() == BLOCK_Z_ORDER; });
}

// `isTouch` and a disabled back button also count as busy. A scene without a back button is judged
// by the rest.
Player& Player::settle() {
    return waitUntil("the input", [this] {
        const auto* backButton = static_cast<Widget*>(footerButton("back"));
        return !isInputBlocked() && !GameManager::isTouch && (!backButton || backButton->isTouchEnabled());
    });
}

// Tries the middle first, then the centres of a grid of 9 by 9 cells over the part that is on the
// screen. This finds the free edge of a node whose middle is covered. Try 10 is column 1, row 1, a
// sixth of the way along each side.
std::optional<Vec2> Player::pointOn(const Node* target) const {
    if (!target || isInputBlocked() || !target->isShown()) return {};
    const Rect box = target->getScreenBox().intersection(SCREEN);
    // The node must claim the point and also be the one that swallows the touch there, so a node
    // beneath something else does not count.
    const auto takes = [&](Vec2 point) {
        return target->claimsTouch(point) && director().swallowerAt(point) == target;
    };
    if (box.isEmpty()) return {};
    if (takes(box.middle())) return box.middle();
    constexpr int STEPS = 9;
    for (int i = 0; i < STEPS * STEPS; ++i) {
        const Vec2 point{box.x + box.width * (i % STEPS + 0.5f) / STEPS,
                         box.y + box.height * (i / STEPS + 0.5f) / STEPS};
        if (takes(point)) return point;
    }
    return {};
}

// Asks for the target at each look, because the game may replace the node while it waits. The
// point is found in the last look and tapped with no frame in between, so it still fits.
Player& Player::tapNode(const std::string& what, const std::function<Node*()>& target) {
    std::optional<Vec2> point;
    waitUntil(what, [&] { return !isInputBlocked() && !GameManager::isTouch && (point = pointOn(target())); });
    return tapAt(*point);
}

Player& Player::tap(const std::string& path) {
    return tapNode('"' + path + '"', [&] { return find(path); });
}

Player& Player::tapAt(Vec2 location) {
    headless->tap(location);
    return *this;
}

// Needs at least one point. A stretch of 50 is cut into 3 moves of about 17, so that a slide does
// not jump over what lies between. Two equal points still give one move.
Player& Player::drag(const std::vector<Vec2>& points) {
    constexpr float STEP = 20;
    headless->down(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const int steps = std::max(1, int(std::ceil((points[i] - points[i - 1]).length() / STEP)));
        for (int step = 1; step <= steps; ++step) {
            headless->move(engine::mix(points[i - 1], points[i], float(step) / float(steps)));
        }
    }
    headless->up(points.back());
    return *this;
}

Player& Player::back() {
    return tapNode("the back button", [] { return footerButton("back"); });
}

Player& Player::backToRoom() {
    while (settle().topView() != "HomeLayer") back();
    return *this;
}

Player& Player::turnRight() {
    return tapNode("the right arrow", [] { return footerButton("right"); }).settle();
}

Player& Player::open(Wall wall, const std::vector<std::string>& paths) {
    // Indexed by `Wall`, so the order must follow that enum: `Wall::Back` is 2 and gives "back".
    constexpr const char* NAMES[] = {"front", "right", "back", "left"};
    backToRoom();
    while (!top() || top()->front()->getName() != NAMES[int(wall)]) turnRight();
    for (const std::string& path : paths) tap(path);
    return *this;
}

Player& Player::press(const std::vector<int>& keys) {
    for (const int key : keys) tap(std::to_string(key));
    return *this;
}

// Taps {4, 2, 0, 1, 3} with the prefix "button" press button1 four times, button2 twice, button3
// not at all, button4 once and button5 three times.
Player& Player::dial(const std::vector<int>& taps, const std::string& prefix) {
    for (size_t i = 0; i < taps.size(); ++i) {
        for (int n = 0; n < taps[i]; ++n) tap(prefix + std::to_string(i + 1));
    }
    return *this;
}

Player& Player::select(ItemType item) {
    // Does not tap an item that is already held, since a second tap on it opens its zoom, as
    // `zoom` relies on.
    if (settle(); heldItem() == item) return *this;
    return tapNode("item " + std::to_string(int(item)), [&] { return slot(item); });
}

Player& Player::zoom(ItemType item) {
    return select(item).tapNode("the selected item", [&] { return slot(item); }).settle();
}

Player& Player::tapZoomedItem() {
    return tapNode("the zoomed item", [this] {
        Node* frame = find("itemViewLayer");
        return frame ? frame->getChildren().front().get() : nullptr;
    });
}

Player& Player::closeZoom() { return tap("itemViewLayer/close").settle(); }

std::string Player::scene() const { return classOf(currentScene()); }

ObjectLayer* Player::top() const {
    GameScene* game = GameScene::running();
    return game ? game->getObjectLayers().back().get() : nullptr;
}

std::string Player::topView() const { return classOf(top()); }

// Goes down level by level and keeps the last view met, which is therefore the deepest. A hidden
// node is skipped with all that it holds.
std::string Player::innerView() const {
    Node* inner = top();
    for (std::deque<Node*> queue{inner}; inner && !queue.empty(); queue.pop_front()) {
        for (Node* child : queue.front()->getChildren()) {
            if (!child->isVisible()) continue;
            if (dynamic_cast<ObjectLayer*>(child)) inner = child;
            queue.push_back(child);
        }
    }
    return classOf(inner);
}

bool Player::hasOverlay(const std::string& className) const {
    return std::ranges::any_of(currentScene()->getChildren(),
                               [&](Node* child) { return child->isVisible() && classOf(child) == className; });
}

// Lists the places in the order in which a player would look, then tries the whole path in each. A
// place that has the first name but not the rest is given up for the next one.
Node* Player::find(const std::string& path) const {
    std::vector<Node*> places;
    const auto addFromTheTop = [&](Node* parent, size_t skipped) {
        for (Node* child : parent->getChildren() | std::views::drop(skipped) | std::views::reverse) {
            if (child->isVisible()) places.push_back(child);
        }
    };
    if (ObjectLayer* view = top()) {
        // Leaves out the scene's first child; the view and the bars are added on their own below.
        addFromTheTop(currentScene(), 1);
        // In the room only the wall in sight is searched, so a thing on another wall is not found.
        topView() == "HomeLayer" ? places.push_back(view->front()) : addFromTheTop(view, 0);
        places.push_back(search(currentScene(), "footer"));
        places.push_back(search(currentScene(), "header"));
    } else {
        addFromTheTop(currentScene(), 0);
    }

    const auto names = Quorin::Common::splitString(path, "/");
    for (Node* found : places) {
        for (const std::string& name : names) {
            // A child before the node itself: the room's "left" wall has a thing called "left" on it.
            Node* child = found->findChild(name);
            if (!(found = child ? child : search(found, name))) break;
        }
        if (found) return found;
    }
    return nullptr;
}

Node& Player::node(const std::string& path) const {
    if (Node* found = find(path)) return *found;
    throw Stuck("there is no \"" + path + "\" in " + scene() + ' ' + topView());
}

// A transparent ancestor hides the node only if it passes its look down. Being covered or off the
// screen does not count here; `pointOn` tests that.
bool Player::sees(const std::string& path) const {
    const Node* target = &node(path);
    for (const Node* above = target; above; above = above->getParent()) {
        if (!above->isVisible() || (above->getOpacity() == 0 && (above == target || above->passesLookDown())))
            return false;
    }
    return true;
}

std::string Player::text(const std::string& path) const {
    // A node that is neither a button nor a label makes the cast throw.
    if (const auto* button = dynamic_cast<Button*>(&node(path))) return button->getTitle();
    return dynamic_cast<Label&>(node(path)).getString();
}

Node* Player::slot(ItemType item) const {
    GameScene* game = GameScene::running();
    return game ? search(game->getItemListLayer(), '#' + std::to_string(int(item))) : nullptr;
}

// A slot's tag is the number of its item, and 0 when it is empty. Works only while the play screen
// runs.
std::vector<ItemType> Player::items() const {
    std::vector<ItemType> held;
    for (int number = 1; number <= ItemListLayer::slotCount; ++number) {
        const Node* button = search(GameScene::running()->getItemListLayer(), "item" + std::to_string(number));
        if (button->getTag() != 0) held.push_back(ItemType(button->getTag()));
    }
    return held;
}

// Takes the other events too and drops them, so `openedLinks` must be called first if both are
// wanted.
std::vector<std::string> Player::heard() {
    std::vector<std::string> files;
    for (const host::Event& event : headless->takeEvents()) {
        if (event.kind == host::Event::Kind::Effect) files.push_back(event.file);
    }
    return files;
}

Player& Player::shot(const std::string& file) {
    headless->shot(file);
    return *this;
}
