// The cotton-candy box's lock: left and right, as on the pages of the letter in the post box.
#pragma once

#include "Room/HistoryLock.h"

class CottonCandyInput : public HistoryLock {
public:
    static constexpr auto LAYER_NAME = "CottonCandyInput.csb";
    static constexpr int KEY_COUNT = 2;
    static inline const std::vector<int> CORRECT_ARRAY{1, 2, 1, 1, 2, 2};

    static CottonCandyInput* create() { return make<CottonCandyInput>(); }
    bool init() override {
        const auto isLetterInReach = [] { return isComplete(ConditionType::PostBoxSolved); };
        return initLock(LAYER_NAME, KEY_COUNT, CORRECT_ARRAY,
                        {.target = ConditionType::CottonCandySolved, .gate = isLetterInReach});
    }
};
