/*
 * Sets up the bar lock, which completes BarBoxSolved when the bars match.
 */
#include "Back/KitKatInput.h"

bool KitKatInput::init() {
    return initLock(LAYER_NAME, currentBarList, CORRECT_BAR_LIST, {.target = ConditionType::BarBoxSolved});
}
