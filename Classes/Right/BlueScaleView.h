// A close-up of the right wall.
#pragma once

#include "Room/ObjectLayer.h"

class BlueScaleView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BlueScaleView.csb";

    static BlueScaleView* create() { return make<BlueScaleView>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
