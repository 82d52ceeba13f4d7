// The mouse who visits the witch in the bear hunt, and has brought a bear along.
#pragma once

#include "Room/ObjectLayer.h"

class WitchRoomMouse : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WitchRoomMouse.csb";

    static WitchRoomMouse* create() { return make<WitchRoomMouse>(); }
    bool init() override;
};
