// A close-up of the right wall.
#pragma once

#include "Room/ObjectLayer.h"

class GachaView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GachaView.csb";

    static GachaView* create() { return make<GachaView>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
