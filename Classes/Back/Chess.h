// The chess board. How many there are of each piece opens the centre drawer.
#pragma once

#include "Room/ObjectLayer.h"

class Chess : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Chess.csb";

    static Chess* create() { return make<Chess>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
