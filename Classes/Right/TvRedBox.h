// The red box under the blue scale, which holds the bow.
#pragma once

#include "Room/LockedBox.h"

class TvRedBox : public LockedBox {
public:
    static constexpr auto LAYER_NAME = "TvRedBox.csb";

    static TvRedBox* create() { return make<TvRedBox>(); }
    bool init() override;
    void loadLayer() override;

    static ItemType bow() { return byScenario(ItemType::Bow, ItemType::HuntBow); }
};
