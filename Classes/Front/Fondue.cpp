/*
 * Draws the fondue table from the saved conditions and leads to the cake, the outlet and the top
 * of the fountain. The fountain is still at first, runs after CablePluggedIn and is hardened after
 * HuntOutletTapped.
 */
#include "Front/Fondue.h"

#include "Front/Cake.h"
#include "Front/Concent.h"
#include "Front/ConcentInput.h"
#include "Front/FondueUmbrella.h"

bool Fondue::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<Cake>(widget(ObjectName::CAKE));
    leadsTo<Concent>(widget(ObjectName::CONCENT));
    leadsTo<FondueUmbrella>(widget(ObjectName::ESCAPE));
    setItemEvent(ItemType::Umbrella, widget(ObjectName::ITEM));
    return show();
}

void Fondue::loadLayer() {
    const bool running = isComplete(ConditionType::CablePluggedIn),
               hardened = isComplete(ConditionType::HuntOutletTapped);
    setDrawn(widget(ObjectName::CONCENT), isComplete(ConditionType::OutletSolved));
    widget(ObjectName::OBJ)->setVisible(running && !hardened);
    widget(ObjectName::ITEM)->setVisible(running && !isGot(ItemType::Umbrella));
    widget(ObjectName::ESCAPE)->setVisible(hardened && isBearHunt());
    // Only a picture: this widget gets no item event here, and the hunt's umbrella is picked up in
    // FondueUmbrella.
    widget(ObjectName::ITEM, 2)->setVisible(hardened && !isGot(ItemType::HuntUmbrella));
    widget(ObjectName::CHOCOLATE)->setVisible(hardened);
    ConcentInput::showOn(widget(ConcentInput::LETTERS));
}
