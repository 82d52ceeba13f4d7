#include "SeesawChocolateMan.h"

bool SeesawChocolateMan::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setClosingBonusItem(ItemType::BearAtSeesaw, widget(ObjectName::BEAR));
    return show();
}
