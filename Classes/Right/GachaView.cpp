/*
 * Shows the machine, the hot plate and the stick box from afar and leads to each of them, with
 * their own classes drawing most of the details from the current progress.
 */
#include "Right/GachaView.h"

#include "Right/Gacha.h"
#include "Right/GachaInput.h"
#include "Right/HotPlate.h"
#include "Right/StickBox.h"

bool GachaView::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<Gacha>(widget(ObjectName::GACHA));
    leadsTo<HotPlate>(widget(ObjectName::OBJ));
    leadsTo<StickBox>(widget(ObjectName::CLOSE));
    return show();
}

void GachaView::loadLayer() {
    const bool solved = isComplete(ConditionType::GachaSolved);
    // The first capsule gives way to the second once the lock is solved, and both are gone when it
    // is taken.
    widget(ObjectName::GACHA, 1)->setVisible(!solved);
    widget(ObjectName::GACHA, 2)->setVisible(solved && !isGot(ItemType::Capsule));
    HotPlate::showFromAfar(front());
    widget(ObjectName::BUTTON)->setVisible(isBearHunt());
    setDrawn(widget(ObjectName::CLOSE), !isGot(StickBox::cane()));
    GachaInput::showOn(widget(GachaInput::CELLS));
    StickBox::showLid(widget(ObjectName::OPEN));
    StickBox::showSticks(widget(StickBox::STICKS));
}
