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
    static bool isSolved() {
        return isComplete(byScenario(ConditionType::RedBoxSolved, ConditionType::HuntRedBoxSolved));
    }
    static void showDoor(Node* open) { showFromAfar(open, isSolved(), bow()); }
    /// Where the blue scale's corner and the wall draw the digits, "1" to "4".
    static constexpr auto DIGITS = "digits";
    /// The digits as dialled, or the answer once the box is unlocked.
    static void showDigits(Node* digits);
};
