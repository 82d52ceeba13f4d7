/*
 * Shows the opened cake from close by, with the apple to take and, once the hunt's balloon is
 * shot, the box that leads on to WeddingTnt.
 */
#include "Right/WeddingCake.h"

#include "Right/WeddingTnt.h"

bool WeddingCake::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setItemEvent(ItemType::Apple, widget(ObjectName::OBJ));
    leadsTo<WeddingTnt>(widget(ObjectName::BOMB));
    return show();
}

void WeddingCake::loadLayer() {
    const bool hasBox = isComplete(ConditionType::HuntBalloonShot);
    widget(ObjectName::BOMB)->setVisible(hasBox);
    if (hasBox) WeddingTnt::showFromAfar(front());
}
