// The stick box's lock: five sticks that point left or right, like the chocolate arrows.
#pragma once

#include "Room/ValueLock.h"

/// A value is the stick's horizontal scale.
class StickBoxInput : public ValueLock<float> {
public:
    static constexpr auto LAYER_NAME = "StickBoxInput.csb";
    static constexpr float LEFT = -1, RIGHT = 1;
    static inline const Values DEFAULT_SCALE_X = Values(5, RIGHT);
    static inline const Values CORRECT_SCALE_X{LEFT, RIGHT, RIGHT, LEFT, LEFT};
    static inline Values currentScaleX = DEFAULT_SCALE_X;

    static StickBoxInput* create() { return make<StickBoxInput>(); }
    bool init() override {
        return initLock(LAYER_NAME, currentScaleX, CORRECT_SCALE_X, {.target = ConditionType::StickBoxSolved});
    }

private:
    Values cycle(int) const override { return {RIGHT, LEFT}; }
    void showValue(int index, const float& direction) override { control(index)->setScaleX(direction); }
};
