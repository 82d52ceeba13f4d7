// The giraffe that floats on its bubble gum, between the hand's door and the mouse hole.
#pragma once

#include "Room/ObjectLayer.h"

class HatGiraffe : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HatGiraffe.csb";

    static HatGiraffe* create() { return make<HatGiraffe>(); }
    bool init() override;
    void loadLayer() override;
};
