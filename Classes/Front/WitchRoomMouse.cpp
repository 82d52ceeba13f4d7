/*
 * Shows the close-up and registers its bear as the BearAtMouse find.
 */
#include "Front/WitchRoomMouse.h"

bool WitchRoomMouse::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setBonusGameItem(ItemType::BearAtMouse, widget(ObjectName::BEAR));
    return show();
}
