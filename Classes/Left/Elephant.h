// The elephant, who trades cotton candy, or a bear, for a flower. Its joy plugs one of the pipe's leaks.
#pragma once

#include "Room/ObjectLayer.h"

class Elephant : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Elephant.csb";

    static Elephant* create() { return make<Elephant>(); }
    bool init() override;
    void loadLayer() override;

    static bool hasFlower();
    static bool hasBear() { return isBearHunt() && !hasFlower(); }
};
