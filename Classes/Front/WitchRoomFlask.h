// The witch's five flasks, whose levels are the oven's code.
#pragma once

#include "Room/ObjectLayer.h"

class WitchRoomFlask : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WitchRoomFlask.csb";

    static WitchRoomFlask* create() { return make<WitchRoomFlask>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
