// The witch's pot while she is away, under the pipe that will bring her back.
#pragma once

#include "Room/ObjectLayer.h"

class WitchRoomPot : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WitchRoomPot.csb";

    static WitchRoomPot* create() { return make<WitchRoomPot>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
