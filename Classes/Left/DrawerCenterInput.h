// The centre drawer's lock: how many there are of each chessman on the chocolate bar.
#pragma once

#include "Room/DigitLock.h"

class DrawerCenterInput : public DigitLock {
public:
    static constexpr auto LAYER_NAME = "DrawerCenterInput.csb";
    static inline const Values DEFAULT_PASSWORDS{1, 1, 1}, CORRECT_PASSWORDS{5, 2, 3};
    static inline Values currentPasswords = DEFAULT_PASSWORDS;

    static DrawerCenterInput* create() { return make<DrawerCenterInput>(); }
    bool init() override {
        return initLock(LAYER_NAME, currentPasswords, CORRECT_PASSWORDS, {.target = ConditionType::CenterDrawerSolved});
    }
};
