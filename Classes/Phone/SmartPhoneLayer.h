// The phone's screen.
#pragma once

#include "Room/ObjectLayer.h"

class SmartPhoneLayer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SmartPhoneLayer.csb";

    static SmartPhoneLayer* create() { return make<SmartPhoneLayer>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
