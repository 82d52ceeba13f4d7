// The fondue table. Once the fountain has power, it gives up an umbrella.
#pragma once

#include "Room/ObjectLayer.h"

class Fondue : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Fondue.csb";

    static Fondue* create() { return make<Fondue>(); }
    bool init() override;
    void loadLayer() override;
};
