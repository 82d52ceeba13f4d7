// The flamingo with the broken heart, under the leaking pipe.
#pragma once

#include "Room/ObjectLayer.h"

class Flamingo : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Flamingo.csb";

    static Flamingo* create() { return make<Flamingo>(); }
    bool init() override;
    void loadLayer() override;
};
