// A close-up of the left wall.
#pragma once

#include "Room/ObjectLayer.h"

class Door : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Door.csb";

    static Door* create() { return make<Door>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
