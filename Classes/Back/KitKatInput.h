// The bar box's lock: six bars, as tall as the columns knitted into the pink sweater.
#pragma once

#include "Back/LevelLock.h"

class KitKatInput : public LevelLock {
public:
    static constexpr auto LAYER_NAME = "KitKatInput.csb";
    static inline const Values DEFAULT_BAR_LIST = Values(6, 1);
    static inline const Values CORRECT_BAR_LIST{3, 1, 2, 2, 3, 1};
    static inline Values currentBarList = DEFAULT_BAR_LIST;

    static KitKatInput* create() { return make<KitKatInput>(); }
    bool init() override {
        return initLock(LAYER_NAME, currentBarList, CORRECT_BAR_LIST, {.target = ConditionType::BarBoxSolved});
    }
};
