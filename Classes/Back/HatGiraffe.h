// A close-up of the back wall.
#pragma once

#include "Room/ObjectLayer.h"

class HatGiraffe : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HatGiraffe.csb";

    static HatGiraffe* create() { return make<HatGiraffe>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
