// The giraffe beside the wafer door. An apple on its dish makes it bend down, and brings the angel within reach.
#pragma once

#include "Room/ObjectLayer.h"

class Giraffe : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Giraffe.csb";

    static Giraffe* create() { return make<Giraffe>(); }
    bool init() override;
    void loadLayer() override;

    static bool isApplePlaced();
};
