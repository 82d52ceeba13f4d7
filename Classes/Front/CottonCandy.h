// The cotton-candy box on the table, which holds the screwdriver.
#pragma once

#include "Room/LockedBox.h"

class CottonCandy : public LockedBox {
public:
    static constexpr auto LAYER_NAME = "CottonCandy.csb";

    static CottonCandy* create() { return make<CottonCandy>(); }
    bool init() override;

    static bool isSolved() { return isComplete(ConditionType::CottonCandySolved); }
    static void showLid(Node* raised) { showFromAfar(raised, isSolved(), ItemType::Screwdriver); }
};
