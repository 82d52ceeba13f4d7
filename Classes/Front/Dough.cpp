/*
 * Takes the dough through two steps in fixed order: the rod rolls it, then the mould cuts it.
 * Progress lies only in whether each tool is spent, and loadLayer draws from that.
 */
#include "Front/Dough.h"

bool Dough::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setWidgetEvent(front(), [this] {
        // Read before roll spends the rod, so one tap cannot do both steps.
        const bool rolled = isUsed(ItemType::Rod);
        if (!rolled && heldItem() == ItemType::Rod) roll();
        if (rolled && heldItem() == ItemType::Mould) cut();
    });
    return show();
}

void Dough::loadLayer() {
    setDrawn(widget(ObjectName::OPEN), isUsed(ItemType::Rod));
    setDrawn(widget(ObjectName::ITEM), isUsed(ItemType::Mould));
    setDrawn(widget(ObjectName::OBJ), isUsed(ItemType::Mould));
}

void Dough::roll() {
    widget(ObjectName::OPEN)->run(fadeIn(1));
    spend(ItemType::Rod);
    playEffect(Sound::GREATE);
    holdInput(1);
}

void Dough::cut() {
    widget(ObjectName::OBJ)->run(fadeIn(1));
    widget(ObjectName::ITEM)->run(sequence({delay(1), fadeIn(1)}));
    spend(ItemType::Mould);
    playEffect(Sound::GREATE);
    holdInput(2);
}
