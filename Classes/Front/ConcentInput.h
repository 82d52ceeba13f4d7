// The outlet's lock: four sizes, like those of the drinks over the table.
#pragma once

#include "Room/LetterLock.h"

class ConcentInput : public LetterLock {
public:
    static constexpr auto LAYER_NAME = "ConcentInput.csb";
    static constexpr int BUTTOM_NUM = 4;
    static inline const Pattern PATTERN = Pattern(BUTTOM_NUM, {"S", "M", "L"});
    static inline const Values DEFAULT_PASSWORDS{"S", "S", "S", "S"}, CORRECT_PASSWORDS{"M", "L", "S", "M"};
    static inline Values currentPassword = DEFAULT_PASSWORDS;

    static ConcentInput* create() { return make<ConcentInput>(); }
    ConcentInput() : LetterLock(PATTERN) {}
    bool init() override {
        return initLock(LAYER_NAME, currentPassword, CORRECT_PASSWORDS, {.target = ConditionType::OutletSolved});
    }
};
