// A lock whose controls each stand low, middling or high.
#pragma once

#include "Room/ValueLock.h"

/// A control has a picture for each level, named "1" to "3".
class LevelLock : public ValueLock<int> {
protected:
    Values cycle(int) const override { return {1, 2, 3}; }

    void showValue(int index, const int& level) override {
        control(index)->setTag(level);
        for (const int each : cycle(index)) control(index)->child(std::to_string(each))->setVisible(each == level);
    }
};
