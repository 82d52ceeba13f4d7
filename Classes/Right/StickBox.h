// The stick box over the hot plate, which holds the witch's cane.
#pragma once

#include "Room/LockedBox.h"

class StickBox : public LockedBox {
public:
    static constexpr auto LAYER_NAME = "StickBox.csb";

    static StickBox* create() { return make<StickBox>(); }
    bool init() override;
    void loadLayer() override;

    static ItemType cane() { return byScenario(ItemType::Cane, ItemType::HuntCane); }
};
