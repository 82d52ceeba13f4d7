/*
 * Keeps the scene graph: parents own their children through `Ref`, and children point back with
 * plain pointers. The list of children stays sorted by local z-order, which makes it the drawing
 * order. Running spreads down the tree when a node is added to a running parent, and ends for the
 * subtree on removal. Actions and updates are held by the director's scheduler, to which the calls
 * here pass on.
 */
#include "Node.h"

#include <algorithm>

#include "Director.h"
#include "Log.h"
#include "Physics.h"
#include "Scheduler.h"

namespace engine {
namespace {

int lastId = 0;

}  // namespace

Node::Node() : id(++lastId) {}

Node::~Node() {
    // The scheduler is reached through the director, so a node that outlives the director must not
    // ask for it.
    if (hasDirector()) {
        stopAllActions();
        unscheduleUpdate();
    }
    // A child held by another `Ref` lives on and would otherwise point to a destroyed parent.
    for (Node* child : children) child->parent = nullptr;
}

void Node::addChild(Node* child, int zOrder) {
    if (!log::check(child && !child->parent, "a child of " + getPath() + " is null or has a parent")) return;
    child->parent = this;
    child->localZOrder = zOrder;
    insertInOrder(child);
    if (running) child->enter();
}

// Null is passed on, so that the check in the other overload reports it.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder : 0); }

void Node::removeFromParent() {
    if (!parent) return;
    // The parent's `Ref` may be the last one; this keeps the node alive while `leave` runs.
    autorelease(this);
    std::erase(parent->children, this);
    parent = nullptr;
    leave();
}

Node* Node::findChild(std::string_view childName) const {
    const auto found = std::ranges::find_if(children, [&](Node* child) { return child->name == childName; });
    return found == children.end() ? nullptr : found->get();
}

Node* Node::findChildByTag(int childTag) const {
    const auto found = std::ranges::find_if(children, [&](Node* child) { return child->tag == childTag; });
    return found == children.end() ? nullptr : found->get();
}

std::string Node::getPath() const {
    // The climb stops at a name with the ending of a layout file, so a path begins at the nearest
    // layout.
    const std::string above = parent && !name.ends_with(".csb") ? parent->getPath() : "";
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

Node* Node::keepStandIn(Node* standIn, const Node* found, std::string_view wanted) {
    standIn->name = getPath() + '/' + std::string(wanted);
    log::error("%s node %s", found ? "wrong kind of" : "missing", standIn->name.c_str());
    // Owned by this node but not among its children, so `findChild` never meets it.
    return standIns.emplace_back(standIn);
}

void Node::setLocalZOrder(int zOrder) {
    // The new order is stored even without a parent, for a later `addChild` to use.
    if (std::exchange(localZOrder, zOrder) == zOrder || !parent) return;
    // Holds the node between its removal from the list and its return.
    const Ref<Node> self = this;
    std::erase(parent->children, this);
    parent->insertInOrder(self);
}

void Node::insertInOrder(Ref<Node> child) {
    // Finds the place after all equals: among orders 0, 1, 1, 2 a new 1 goes before the 2.
    const auto above =
        std::ranges::upper_bound(children, child->localZOrder, {}, [](Node* other) { return other->localZOrder; });
    children.insert(above, std::move(child));
}

void Node::enter() {
    running = true;
    for (Node* child : children) child->enter();
}

void Node::leave() {
    running = false;
    // Actions and updates are dropped, not paused, and `enter` does not bring them back.
    stopAllActions();
    unscheduleUpdate();
    for (Node* child : children) child->leave();
}

Transform Node::toParent() const {
    return Transform::placing({anchor.x * contentSize.width, anchor.y * contentSize.height}, position, scale, rotation);
}

Transform Node::toScreen() const { return parent ? parent->toScreen() * toParent() : toParent(); }

void Node::run(Action action) { director().scheduler().run(*this, std::move(action)); }

void Node::stopAllActions() { director().scheduler().stopActions(*this); }

int Node::getRunningActionCount() const { return director().scheduler().countActions(*this); }

void Node::scheduleUpdate(float interval) { director().scheduler().scheduleUpdate(*this, toTicks(interval)); }

void Node::unscheduleUpdate() { director().scheduler().unscheduleUpdate(*this); }

PhysicsBody* Node::getPhysicsBody() const { return static_cast<PhysicsBody*>(body.get()); }

void Node::setPhysicsBody(PhysicsBody* value) {
    body = value;
    if (value) value->attachTo(*this);
}

}  // namespace engine
