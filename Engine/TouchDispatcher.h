// Hands the one finger on the screen to the nodes that claim it.
#pragma once

#include <optional>

#include "Node.h"

namespace engine {

class TouchDispatcher {
public:
    /// The node that would swallow a touch there, if any.
    static Node* swallowerAt(Node& root, Vec2 location);

    /// Ignored while another finger is down. Without a root, the touch reaches nobody.
    void begin(Node* root, int finger, Vec2 location);
    void move(int finger, Vec2 location);
    void end(int finger, Vec2 location);
    /// Takes the touch away from whoever has claimed it.
    void cancel();

private:
    void notify(void (Node::*event)(Vec2));

    std::optional<int> fingerDown;
    Vec2 lastLocation;
    std::vector<WeakRef<Node>> claimants;
};

}  // namespace engine
