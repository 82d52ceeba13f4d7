// The mouse hole. Cheese left before it lures the mouse out, but only while the player looks at another wall.
#pragma once

#include "Room/ObjectLayer.h"

class MouseCatching : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "MouseCatching.csb";

    static MouseCatching* create() { return make<MouseCatching>(); }
    bool init() override;
    void loadLayer() override;

    static constexpr float NIBBLE_SECONDS = 0.5f;

    static bool isCheeseWaiting();
    /// From when it takes the cheese until, in the hunt, it goes to visit the witch.
    static bool isMouseOut();

private:
    void placeCheese();
};
