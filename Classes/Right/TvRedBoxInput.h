// The red box's lock: the four digits that the mannequins wear.
#pragma once

#include "Room/DigitLock.h"

class TvRedBoxInput : public DigitLock {
public:
    static constexpr auto LAYER_NAME = "TvRedBoxInput.csb";
    static inline const Values DEFAULT_PASSWORDS{0, 0, 0, 0}, CORRECT_PASSWORDS{9, 7, 4, 2};
    static inline Values currentPasswords = DEFAULT_PASSWORDS;

    static TvRedBoxInput* create() { return make<TvRedBoxInput>(); }
    bool init() override {
        // The order of the digits is in the dragon's room, which the ring opens.
        return initLock(LAYER_NAME, currentPasswords, CORRECT_PASSWORDS,
                        {.target = ConditionType::RedBoxSolved, .gate = [] { return isUsed(ItemType::Ring); }});
    }
};
