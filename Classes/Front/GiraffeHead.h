// The giraffe's head, high up, where the angel sits out of reach.
#pragma once

#include "Room/ObjectLayer.h"

class GiraffeHead : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GiraffeHead.csb";

    static GiraffeHead* create() { return make<GiraffeHead>(); }
    bool init() override;
};
