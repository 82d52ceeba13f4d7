/*
 * Shows the cake close-up, with one more part visible once CablePluggedIn is complete.
 */
#include "Front/Cake.h"

bool Cake::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::OBJ)->setVisible(isComplete(ConditionType::CablePluggedIn));
    return show();
}
