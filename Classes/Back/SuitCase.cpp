/*
 * Shows the suitcase as locked, opening or open. The key is spent in SuitCaseHole, and the opening
 * is played here afterwards.
 */
#include "Back/SuitCase.h"

#include "Back/SuitCaseHole.h"

bool SuitCase::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<SuitCaseHole>(widget(ObjectName::OBJ));
    setItemEvent(ItemType::Phone, widget(ObjectName::ITEM));
    return show();
}

void SuitCase::loadLayer() {
    // Read before followUp, so on the load that opens the case the phone stays hidden until open()
    // reveals it.
    const bool opened = isComplete(ConditionType::SuitCaseOpened);
    widget(ObjectName::OBJ)->setVisible(!isUsed(ItemType::Key));
    widget(ObjectName::ITEM)->setVisible(opened && !isGot(ItemType::Phone));
    setDrawn(widget(ObjectName::OPEN), opened);
    followUp(isUsed(ItemType::Key), ConditionType::SuitCaseOpened, [this] { open(); });
}

void SuitCase::open() {
    playEffect(Sound::DOOR_OPEN_LIGHT);
    ignoreInput(1);
    widget(ObjectName::OPEN)->run(fadeIn(1));
    reveal(widget(ObjectName::ITEM), 0.8f, 0.2f);
}
