// The cake, which is half of the post box's clue, and the marshmallows, whose icing is the egg's code.
#pragma once

#include "Room/ObjectLayer.h"

class Cake : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Cake.csb";

    static Cake* create() { return make<Cake>(); }
    bool init() override;
};
