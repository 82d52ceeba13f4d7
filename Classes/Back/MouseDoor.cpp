/*
 * Offers the ring from the moment CheeseTaken is complete until it is picked up.
 */
#include "Back/MouseDoor.h"

bool MouseDoor::showsRing() { return isComplete(ConditionType::CheeseTaken) && !isGot(ItemType::Ring); }

bool MouseDoor::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setItemEvent(ItemType::Ring, widget(ObjectName::ITEM));
    // Set here once, as this view has no loadLayer of its own.
    widget(ObjectName::ITEM)->setVisible(showsRing());
    widget(ObjectName::OPEN)->setVisible(isComplete(ConditionType::CheeseTaken));
    return show();
}
