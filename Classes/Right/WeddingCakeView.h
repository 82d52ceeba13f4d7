// A close-up of the right wall.
#pragma once

#include "Room/ObjectLayer.h"

class WeddingCakeView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WeddingCakeView.csb";

    static WeddingCakeView* create() { return make<WeddingCakeView>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
