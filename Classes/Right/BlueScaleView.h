// The red box, with the blue scale and the chocolate arrows stacked on it and a mannequin on either side.
#pragma once

#include "Room/ObjectLayer.h"

class BlueScaleView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BlueScaleView.csb";

    static BlueScaleView* create() { return make<BlueScaleView>(); }
    bool init() override;
    void loadLayer() override;
};
