// Turns a tree of nodes into the quads of a frame.
#pragma once

#include "Platform.h"

namespace engine {

class Node;

class Painter {
public:
    static Frame paint(Node& root, Size screen);

    // For `Node::draw`. Areas are in the node's coordinates, and the node's opacity and tint apply.

    void fill(Rect area) { draw(nullptr, area); }
    void draw(std::shared_ptr<Image> image, Rect area, Color tint = Color::WHITE, unsigned revision = 0);
    /// `placement` takes the unit square to the screen.
    void drawOnScreen(std::shared_ptr<Image> image, const Transform& placement, Color tint, unsigned revision = 0);
    /// Limits the rest of this node's own drawing.
    void clipTo(Rect area);
    /// Whether anything drawn there could be seen.
    bool shows(Rect area) const { return !state.transform(area).intersection(state.clip).isEmpty(); }

private:
    struct State {
        Transform transform;
        Color color;
        Rect clip;
        int globalZOrder = 0;
    };

    void visit(Node& node, State inherited);

    State state;
    std::map<int, Frame> quadsByZOrder;
};

}  // namespace engine
