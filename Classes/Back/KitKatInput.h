// The bar box's lock: six bars, as tall as the columns knitted into the pink sweater.
#pragma once

#include "Back/LevelLock.h"

class KitKatInput : public LevelLock {
public:
    static constexpr auto LAYER_NAME = "KitKatInput.csb";
    static inline const Values DEFAULT_BAR_LIST = Values(6, 1);
    static inline const Values CORRECT_BAR_LIST{3, 1, 2, 2, 3, 1};
    static inline Values currentBarList = DEFAULT_BAR_LIST;

    /// Where the views of the box draw its columns.
    static constexpr auto BARS = "bars";

    static KitKatInput* create() { return make<KitKatInput>(); }
    /// Sets another view's copy of the columns, named "1" to "6" under `bars`.
    static void showOn(Node* bars) {
        showLevels(bars, valuesShown(ConditionType::BarBoxSolved, currentBarList, CORRECT_BAR_LIST));
    }
    bool init() override {
        return initLock(LAYER_NAME, currentBarList, CORRECT_BAR_LIST, {.target = ConditionType::BarBoxSolved});
    }
};
