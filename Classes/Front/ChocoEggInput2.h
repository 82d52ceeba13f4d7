// The egg's lock in the bear hunt: six biscuit shapes, pressed in the order of their chocolate chips.
#pragma once

#include "Room/HistoryLock.h"

class ChocoEggInput2 : public HistoryLock {
public:
    static constexpr auto LAYER_NAME = "ChocoEggInput2.csb";
    static constexpr int KEY_COUNT = 6;
    static inline const std::vector<int> CORRECT_ARRAY{4, 1, 6, 3, 5, 2};
    /// For a clue that could be read from either end. The chips cannot, so it is the same order.
    static inline const std::vector<int> CORRECT_ARRAY_REVERSE = CORRECT_ARRAY;

    static ChocoEggInput2* create() { return make<ChocoEggInput2>(); }
    bool init() override {
        return initLock(LAYER_NAME, KEY_COUNT, CORRECT_ARRAY,
                        {.target = ConditionType::HuntChocoEggSolved, .blockSeconds = 2.5f, .hideSeconds = 2.5f});
    }

private:
    bool isAnswerEntered() const override {
        return pressHistory == CORRECT_ARRAY || pressHistory == CORRECT_ARRAY_REVERSE;
    }
};
