// The red box's lock in the bear hunt: the four number candles in the dragon's room.
#pragma once

#include "Room/DigitLock.h"

class TvRedBoxInput2 : public DigitLock {
public:
    static constexpr auto LAYER_NAME = "TvRedBoxInput2.csb";
    static inline const Values DEFAULT_PASSWORDS{0, 0, 0, 0}, CORRECT_PASSWORDS{3, 8, 1, 6};
    static inline Values currentPasswords = DEFAULT_PASSWORDS;

    static TvRedBoxInput2* create() { return make<TvRedBoxInput2>(); }
    bool init() override {
        return initLock(LAYER_NAME, currentPasswords, CORRECT_PASSWORDS, {.target = ConditionType::HuntRedBoxSolved});
    }

private:
    Label* display(int index) const override { return widget<Label>(ObjectName::LABEL, index + 1); }
};
