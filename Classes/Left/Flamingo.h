// A close-up of the left wall.
#pragma once

#include "Room/ObjectLayer.h"

class Flamingo : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Flamingo.csb";

    static Flamingo* create() { return make<Flamingo>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
