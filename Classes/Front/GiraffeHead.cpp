/*
 * Shows the head with its blinking part, and the bear during the hunt.
 */
#include "Front/GiraffeHead.h"

bool GiraffeHead::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::BEAR)->setVisible(isBearHunt());
    blink(widget(ObjectName::OBJ), 0.3f);
    return show();
}
