// The mouse's little door. When the mouse has come out, the ring lies behind it.
#pragma once

#include "Room/ObjectLayer.h"

class MouseDoor : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "MouseDoor.csb";

    static MouseDoor* create() { return make<MouseDoor>(); }
    bool init() override;

    static bool showsRing();
};
