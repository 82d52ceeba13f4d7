/*
 * Lists the node tree from front to back and offers a new touch to each running node in turn,
 * until one that claims it also swallows it. The claimants are remembered, and the later events of
 * that touch go to them alone, wherever the finger is. One finger is followed at a time, and
 * `fingerDown` is empty between touches.
 */
#include "TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

struct Listener {
    Node* node;
    int globalZOrder;
};

void collect(Node& node, int globalZOrder, std::vector<Listener>& listeners) {
    // 0 means that the node takes the order of its nearest ancestor that has one.
    if (node.getGlobalZOrder() != 0) globalZOrder = node.getGlobalZOrder();
    listeners.push_back({&node, globalZOrder});
    for (Node* child : node.getChildren()) collect(*child, globalZOrder, listeners);
}

std::vector<Listener> frontToBack(Node& root) {
    std::vector<Listener> listeners;
    collect(root, 0, listeners);
    // Among equals, the node collected last ends up in front. A root at 0 with children B at 0, C
    // at 5 and D at 0 gives C, D, B, root.
    std::ranges::stable_sort(listeners, {}, &Listener::globalZOrder);
    std::ranges::reverse(listeners);
    return listeners;
}

}  // namespace

Node* TouchDispatcher::swallowerAt(Node& root, Vec2 location) {
    for (const Listener& listener : frontToBack(root)) {
        if (listener.node->swallowsTouches() && listener.node->claimsTouch(location)) return listener.node;
    }
    return nullptr;
}

void TouchDispatcher::begin(Node* root, int finger, Vec2 location) {
    if (fingerDown == finger) cancel();  // its release never arrived
    if (fingerDown) return;
    fingerDown = finger;
    lastLocation = location;
    claimants.clear();
    if (!root) return;

    // The list is made first, so a node added by this touch does not get it. Removed nodes live until the drain.
    for (const auto [node, globalZOrder] : frontToBack(*root)) {
        // A node in front may have taken this one off the stage while handling the touch.
        if (!node->isRunning() || !node->onTouchBegan(location)) continue;
        claimants.emplace_back(node);
        if (node->swallowsTouches()) break;
    }
    drainAutoreleased();
}

void TouchDispatcher::move(int finger, Vec2 location) {
    if (fingerDown != finger) return;
    lastLocation = location;
    notify(&Node::onTouchMoved);
}

void TouchDispatcher::end(int finger, Vec2 location) {
    if (fingerDown != finger) return;
    // Cleared before the handlers run, so that a `cancel` from one of them finds no touch and
    // sends no second ending.
    fingerDown.reset();
    lastLocation = location;
    notify(&Node::onTouchEnded);
}

void TouchDispatcher::cancel() {
    if (std::exchange(fingerDown, std::nullopt)) notify(&Node::onTouchCancelled);
}

void TouchDispatcher::notify(void (Node::*event)(Vec2)) {
    for (Node* node : claimants) {
        if (node && node->isRunning()) (node->*event)(lastLocation);
    }
    drainAutoreleased();
}

}  // namespace engine
