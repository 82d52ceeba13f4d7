// A close-up of the back wall.
#pragma once

#include "Room/ObjectLayer.h"

class RedScaleView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "RedScaleView.csb";

    static RedScaleView* create() { return make<RedScaleView>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
