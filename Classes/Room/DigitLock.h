// A lock of buttons that each count from 0 to 9.
#pragma once

#include "Room/ValueLock.h"

class DigitLock : public ValueLock<int> {
protected:
    Values cycle(int) const override { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

    void showValue(int index, const int& digit) override {
        control(index)->setTag(index + 1);
        display(index)->setString(std::to_string(digit));
    }

    /// Where a digit is written.
    virtual Label* display(int index) const { return widget<Button>(index + 1)->getTitleLabel(); }
};
