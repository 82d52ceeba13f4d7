// The pink sweater. Its six knitted columns are the bar box's code.
#pragma once

#include "Room/ObjectLayer.h"

class Mannequin3Pink : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Mannequin3Pink.csb";

    static Mannequin3Pink* create() { return make<Mannequin3Pink>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
