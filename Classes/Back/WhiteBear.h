// A close-up of the back wall.
#pragma once

#include "Room/ObjectLayer.h"

class WhiteBear : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WhiteBear.csb";

    static WhiteBear* create() { return make<WhiteBear>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
