// A lock whose controls each stand low, middling or high.
#pragma once

#include "Room/ValueLock.h"

/// A control has a picture for each level, named "1" to "3".
class LevelLock : public ValueLock<int> {
protected:
    /// Draws the levels on another view's copy of the controls: the children of `controls` named "1" up.
    static void showLevels(Node* controls, const Values& levels) {
        for (int index = 0; index < int(levels.size()); ++index)
            showLevel(controls->child(std::to_string(index + 1)), levels[index]);
    }

    Values cycle(int) const override { return LEVELS; }

    void showValue(int index, const int& level) override {
        control(index)->setTag(level);
        showLevel(control(index), level);
    }

private:
    static inline const Values LEVELS{1, 2, 3};

    static void showLevel(Node* control, int level) {
        for (const int each : LEVELS) control->child(std::to_string(each))->setVisible(each == level);
    }
};
