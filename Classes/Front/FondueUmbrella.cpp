/*
 * Offers the HuntUmbrella item on the close-up's OBJ widget.
 */
#include "Front/FondueUmbrella.h"

bool FondueUmbrella::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setItemEvent(ItemType::HuntUmbrella, widget(ObjectName::OBJ));
    return show();
}
