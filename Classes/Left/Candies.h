// The candies spilt on the rug. The broom sweeps away all but five.
#pragma once

#include "Room/ObjectLayer.h"

class Candies : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Candies.csb";

    static Candies* create() { return make<Candies>(); }
    bool init() override;
    void loadLayer() override;
};
