// The box of chocolate bars on the white bear's car, which holds the rod.
#pragma once

#include "Room/LockedBox.h"

class KitKat : public LockedBox {
public:
    static constexpr auto LAYER_NAME = "KitKat.csb";

    static KitKat* create() { return make<KitKat>(); }
    bool init() override;
    void loadLayer() override;
};
