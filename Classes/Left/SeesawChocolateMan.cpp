/*
 * Shows the chocolate man outside the hunt only and ties the bear to its item.
 */
#include "Left/SeesawChocolateMan.h"

bool SeesawChocolateMan::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::POSTMAN)->setVisible(!isBearHunt());
    setClosingBonusItem(ItemType::BearAtSeesaw, widget(ObjectName::BEAR));
    return show();
}
