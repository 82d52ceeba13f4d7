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
    static void showLid(Node* raised) { showFromAfar(raised, isSolved(), cane()); }
    /// Where the corner and the wall draw the sticks, "1" to "5", at their own size.
    static constexpr auto STICKS = "sticks";
    /// The sticks as set, or as the answer once the box is unlocked: their directions, and in the hunt their colours.
    /// `scale` is the size at which the view draws them.
    static void showSticks(Node* sticks, double scale = 1);
};
