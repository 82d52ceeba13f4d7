// The stick box's lock in the bear hunt: five colours, like the strokes by the paint can.
#pragma once

#include "Room/ValueLock.h"

enum class StickColor { RED, YELLOW, BLUE, GREEN, ORANGE };

class StickBoxInput2 : public ValueLock<StickColor> {
public:
    using ColorType = StickColor;
    using enum StickColor;

    static constexpr auto LAYER_NAME = "StickBoxInput2.csb";
    static inline const Values DEFAULT_COLOR_TYPES = Values(5, RED);
    static inline const Values CORRECT_COLOR_TYPES{BLUE, ORANGE, YELLOW, RED, GREEN};
    static inline Values currentColorTypes = DEFAULT_COLOR_TYPES;

    static StickBoxInput2* create() { return make<StickBoxInput2>(); }
    bool init() override;

    static Color getColor(ColorType type);

private:
    Values cycle(int) const override { return {RED, YELLOW, BLUE, GREEN, ORANGE}; }
    void showValue(int index, const ColorType& type) override;
};
