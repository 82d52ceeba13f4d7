// The wafer door's lock: four points of the compass, like those of the rockets by the seesaw.
#pragma once

#include "Room/LetterLock.h"

class WaferDoorInput : public LetterLock {
public:
    static constexpr auto LAYER_NAME = "WaferDoorInput.csb";
    static constexpr int BUTTOM_NUM = 4;
    static inline const Pattern PATTERN = Pattern(BUTTOM_NUM, {"N", "E", "S", "W"});
    static inline const Values DEFAULT_PASSWORDS{"N", "N", "N", "N"}, CORRECT_PASSWORDS{"E", "W", "N", "S"};
    static inline Values currentPassword = DEFAULT_PASSWORDS;

    static WaferDoorInput* create() { return make<WaferDoorInput>(); }
    WaferDoorInput() : LetterLock(PATTERN) {}
    bool init() override {
        return initLock(LAYER_NAME, currentPassword, CORRECT_PASSWORDS,
                        {.target = ConditionType::WaferDoorSolved, .blockSeconds = 3, .hideSeconds = 3});
    }
};
