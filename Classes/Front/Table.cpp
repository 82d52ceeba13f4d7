/*
 * Wires each object on the table to its close-up and draws the table from progress kept elsewhere:
 * which items are used, and what ChocoEgg and CottonCandy report about themselves. The scenario
 * matters in both methods, since init picks some destinations by it and loadLayer picks which
 * objects are there.
 */
#include "Front/Table.h"

#include "Front/ChocoEgg.h"
#include "Front/Cookie.h"
#include "Front/CottonCandy.h"
#include "Front/Dough.h"
#include "Front/Mannequin3Pink.h"
#include "Front/Othello.h"

bool Table::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    // The same widget has two destinations, and the choice is made once, when the view is built.
    isBearHunt() ? leadsTo<Cookie>(widget(1)) : leadsTo<Dough>(widget(1));
    leadsTo<Othello>(widget(ObjectName::OBJ));
    leadsTo<ChocoEgg>(widget(ObjectName::BREAK));
    leadsTo<CottonCandy>(widget(ObjectName::CANDY));
    leadsTo<Mannequin3Pink>(widget(ObjectName::SWEATER));
    leadsTo<Cookie>(widget(ObjectName::ESCAPE));
    return show();
}

void Table::loadLayer() {
    setDrawn(widget(ObjectName::OBJ), isUsed(ItemType::Cookie));
    setDrawn(widget(1), isUsed(ItemType::Rod));
    widget(2)->setVisible(isUsed(ItemType::Mould));
    setDrawn(widget(ObjectName::BREAK), ChocoEgg::isBroken());
    widget(ObjectName::ITEM)->setVisible(ChocoEgg::showsStone());
    ChocoEgg::showLock(widget("padlock"));
    widget("keys")->setVisible(!CottonCandy::isSolved());
    CottonCandy::showLid(widget("lid"));
    // ESCAPE takes part in the bear hunt only; IMAGE and SWEATER are its counterparts outside the
    // hunt.
    widget(ObjectName::ESCAPE)->setVisible(isBearHunt());
    widget(ObjectName::IMAGE)->setVisible(!isBearHunt());
    widget(ObjectName::SWEATER)->setVisible(!isBearHunt());
}
