/*
 * Swaps the hand for a doorway once the ring is used. The same widget then serves twice: a tap on
 * the undrawn doorway opens it, and a tap on the drawn one leads into DragonRoom.
 */
#include "Back/HandDoor.h"

#include "Back/DragonRoom.h"
#include "Back/HandDoorHand.h"

bool HandDoor::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    Widget* doorway = widget(ObjectName::OPEN);
    setWidgetEvent(doorway, [this, doorway] { isDrawn(doorway) ? showNextLayer(DragonRoom::create()) : open(); });
    leadsTo<HandDoorHand>(widget(ObjectName::HAND));
    return show();
}

void HandDoor::loadLayer() {
    const bool ringGiven = isUsed(ItemType::Ring);
    widget(ObjectName::OPEN)->setVisible(ringGiven);
    widget(ObjectName::HAND)->setVisible(!ringGiven);
    widget(ObjectName::OBJ)->setVisible(ringGiven);
    // The ring is spent in the view above, so the door creaks open here, on the load that follows.
    followUp(ringGiven, ConditionType::HandDoorOpened, [this] { creakOpen(widget(ObjectName::OPEN)); });
}

void HandDoor::open() {
    playEffect(Sound::DOOR_OPEN);
    setDrawn(widget(ObjectName::OPEN), true);
}
