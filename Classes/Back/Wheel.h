// The wheel of the white bear's car. Its numbers put the toppings of the cake in order, for the post box.
#pragma once

#include "Room/ObjectLayer.h"

class Wheel : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Wheel.csb";

    static Wheel* create() { return make<Wheel>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
