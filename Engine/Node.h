// An element of the scene graph.
#pragma once

#include <string>
#include <vector>

#include "Action.h"
#include "Geometry.h"
#include "Object.h"

namespace engine {

class Painter;
class PhysicsBody;

/// A node is a box. Its anchor, given in shares of that box, lies at its position in the parent's box and is the
/// point about which it turns and scales. Getters return the node's own values, not what it inherits.
class Node : public Object {
public:
    static constexpr int NO_TAG = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    /// Never the same for two nodes.
    int getId() const { return id; }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // The tree.

    /// Children are drawn over their parent, by local z-order and then in the order added.
    void addChild(Node* child, int zOrder);
    void addChild(Node* child);
    /// Cancels the actions and updates of the whole subtree, which lives on until the running callback returns.
    void removeFromParent();
    Node* getParent() const { return parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    /// Null if there is none.
    Node* findChild(std::string_view childName) const;
    Node* findChildByTag(int childTag) const;
    /// A child that must be there. If it is missing or of another kind, that is logged as an error with the
    /// layout's name, and a stand-in outside the scene is returned: never null.
    template <class T = Node>
    T* child(std::string_view childName) {
        return orStandIn<T>(findChild(childName), childName);
    }
    template <class T = Node>
    T* childByTag(int childTag) {
        return orStandIn<T>(findChildByTag(childTag), "tag " + std::to_string(childTag));
    }
    /// The names from the root of its layout down to this node, for messages.
    std::string getPath() const;
    /// Whether it is part of a scene that the director runs.
    bool isRunning() const { return running; }

    int getLocalZOrder() const { return localZOrder; }
    void setLocalZOrder(int zOrder);
    /// Other than 0, it lifts the node and its children out of the tree's order, for drawing and for touches.
    int getGlobalZOrder() const { return globalZOrder; }
    void setGlobalZOrder(int zOrder) { globalZOrder = zOrder; }

    // Place.

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }
    Size getContentSize() const { return contentSize; }
    void setContentSize(Size value) { contentSize = value; }
    Vec2 getAnchorPoint() const { return anchor; }
    void setAnchorPoint(Vec2 value) { anchor = value; }
    Vec2 getScale() const { return scale; }
    void setScale(Vec2 value) { scale = value; }
    void setScale(float value) { scale = {value, value}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

    /// The box in the node's own coordinates.
    Rect getContentRect() const { return Rect::at({}, contentSize); }
    /// The upright bounds of the box in the parent's coordinates.
    Rect getBoundingBox() const { return toParent()(getContentRect()); }
    Rect getScreenBox() const { return toScreen()(getContentRect()); }
    Transform toParent() const;
    Transform toScreen() const;

    // Look.

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    /// Visible, as are all its ancestors.
    bool isShown() const { return visible && (!parent || parent->isShown()); }
    uint8_t getOpacity() const { return color.a; }
    void setOpacity(uint8_t opacity) { color.a = opacity; }
    /// The tint. Its alpha plays no part.
    Color getColor() const { return color.withAlpha(255); }
    void setColor(Color tint) { color = tint.withAlpha(color.a); }
    /// Whether the children are drawn only inside this node's box.
    bool clipsChildren() const { return clips; }
    void setClipsChildren(bool value) { clips = value; }
    /// Whether the children take on this node's opacity and tint.
    virtual bool passesLookDown() const { return true; }
    /// A further tint for as long as the node is pressed or the like, which `getColor` does not show.
    virtual Color getShade() const { return Color::WHITE; }
    /// Draws the node itself, in its own coordinates.
    virtual void draw(Painter&) {}

    // Time. Hidden nodes keep running; nodes outside a running scene wait.

    void run(Action action);
    void stopAllActions();
    int getRunningActionCount() const;
    /// Has `update` called every frame, or every `interval` seconds.
    void scheduleUpdate(float interval = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Touches, in screen coordinates. They are offered by descending global z-order, then last drawn first.

    /// Whether a touch that began here would be claimed. Changes nothing.
    virtual bool claimsTouch(Vec2 /*location*/) const { return false; }
    /// Whether a claimed touch is kept from the nodes below.
    virtual bool swallowsTouches() const { return true; }
    /// True claims the touch, so that its further events come here.
    virtual bool onTouchBegan(Vec2 location) { return claimsTouch(location); }
    virtual void onTouchMoved(Vec2 /*location*/) {}
    virtual void onTouchEnded(Vec2 /*location*/) {}
    virtual void onTouchCancelled(Vec2 /*location*/) {}

    PhysicsBody* getPhysicsBody() const;
    void setPhysicsBody(PhysicsBody* value);

private:
    friend class Director;

    template <class T>
    T* orStandIn(Node* found, std::string_view wanted) {
        if (T* fitting = dynamic_cast<T*>(found)) return fitting;
        return static_cast<T*>(keepStandIn(make<T>(), found, wanted));
    }
    Node* keepStandIn(Node* standIn, const Node* found, std::string_view wanted);
    void insertInOrder(Ref<Node> child);
    void enter();
    void leave();

    const int id;
    std::string name;
    int tag = NO_TAG;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children, standIns;
    int localZOrder = 0, globalZOrder = 0;
    Vec2 position, anchor, scale{1, 1};
    Size contentSize;
    float rotation = 0;
    Color color;
    bool visible = true, clips = false, running = false;
    Ref<Object> body;
};

}  // namespace engine
