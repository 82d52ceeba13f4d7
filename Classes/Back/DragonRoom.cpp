/*
 * Links the cave's widgets to two mannequins, the suitcase and the dragon, and redraws the
 * suitcase and the scenario's clue on load.
 */
#include "Back/DragonRoom.h"

#include "Back/Dragon.h"
#include "Back/SuitCase.h"
#include "Front/Mannequin.h"

bool DragonRoom::init() {
    using enum Mannequin::MannequinType;
    if (!initCloseUp(LAYER_NAME)) return false;
    setWidgetEvent(widget(ObjectName::LEFT), [] { showNextLayer(Mannequin::createWithType(DragonRoomLeft)); });
    setWidgetEvent(widget(ObjectName::RIGHT), [] { showNextLayer(Mannequin::createWithType(DragonRoomRight)); });
    leadsTo<SuitCase>(widget(ObjectName::OPEN));
    leadsTo<Dragon>(widget(ObjectName::OBJ));
    return show();
}

void DragonRoom::loadLayer() {
    for (const int cake : {1, 2}) widget(ObjectName::ESCAPE, cake)->setVisible(isBearHunt());
    const bool opened = isComplete(ConditionType::SuitCaseOpened);
    // Drawn rather than made visible, because the closed case must still take the tap that leads
    // to SuitCase.
    setDrawn(widget(ObjectName::OPEN), opened);
    widget(ObjectName::ITEM)->setVisible(opened && !isGot(ItemType::Phone));
}
