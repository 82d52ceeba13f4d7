/*
 * Draws and starts the bear hunt's colour lock, whose setting lives in a static list and so
 * outlasts the close-up.
 */
#include "Right/StickBoxInput2.h"

bool StickBoxInput2::init() {
    return initLock(LAYER_NAME, currentColorTypes, CORRECT_COLOR_TYPES, {.target = ConditionType::HuntStickBoxSolved});
}

Color StickBoxInput2::getColor(ColorType type) {
    // The entries follow the order of StickColor, so ORANGE, with the value 4, takes the fifth. A
    // new colour needs its entry here at the same position.
    constexpr Color COLORS[] = {{145, 60, 60}, {236, 228, 38}, {67, 91, 157}, {42, 150, 54}, {232, 105, 39}};
    return COLORS[int(type)];
}

void StickBoxInput2::showValue(int index, const ColorType& type) {
    control(index)->setTag(int(type));
    control(index)->setColor(getColor(type));
}
