/*
 * Two obstacles are tracked apart here: WaferDoorSolved for the lock, and the used screwdriver for
 * the board. The lock's input gives way to the doorway once solved, and the board is drawn until
 * the screwdriver is used. A tap on the doorway first opens it and a later one enters the witch's
 * room.
 */
#include "Front/WaferDoor.h"

#include "Front/WaferDoorInput.h"
#include "Front/WitchRoom.h"

bool WaferDoor::init() {
    if (!initPanel(LAYER_NAME, currentScrewFlgs, ItemType::Screwdriver)) return false;
    leadsTo<WaferDoorInput>(widget(ObjectName::INPUT));
    Widget* doorway = widget(ObjectName::OPEN);
    setWidgetEvent(doorway, [this, doorway] {
        if (!isDrawn(doorway)) return open();
        // A doorway that is still fading in, or has the board drawn over it, lets nobody through.
        if (doorway->getOpacity() == 255 && !isDrawn(widget(ObjectName::BOARD))) showNextLayer(WitchRoom::create());
    });
    return show();
}

void WaferDoor::loadLayer() {
    const bool solved = isComplete(ConditionType::WaferDoorSolved);
    widget(ObjectName::INPUT)->setVisible(!solved);
    WaferDoorInput::showOn(widget(ObjectName::INPUT));
    widget(ObjectName::OPEN)->setVisible(solved);
    setDrawn(widget(ObjectName::BOARD), !isUsed(ItemType::Screwdriver));
    WitchRoom::showWitch(widget(ObjectName::OPEN)->child(ObjectName::WITCH));
    followUp(solved, ConditionType::WaferDoorOpened, [this] { creakOpen(widget(ObjectName::OPEN)); });
}

void WaferDoor::open() {
    playEffect(Sound::DOOR_OPEN);
    setDrawn(widget(ObjectName::OPEN), true);
}

// The board waits one second before it fades, so it is gone after two.
void WaferDoor::removePanel() { widget(ObjectName::BOARD)->run(sequence({delay(1), fadeOut(1)})); }

void WaferDoor::openBoard() {
    playEffectAfter(1, Sound::GREATE);
    // Input and buttons stay off for exactly the second that the board takes to fade.
    blockInput(1);
    hideButtons(1);
    widget(ObjectName::BOARD)->run(fadeOut(1));
}
