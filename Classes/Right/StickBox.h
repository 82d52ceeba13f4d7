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
    static bool isSolved();
    /// From the corner and the wall the lid stands raised once the lock is solved, though the box's own view opens
    /// shut at each visit.
    static void showLid(Node* raised);
};
