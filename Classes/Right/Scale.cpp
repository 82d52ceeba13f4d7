#include "Right/Scale.h"

#include "Right/ChocolateArrow.h"

bool Scale::initWithColor(Color) {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<ChocolateArrow>(widget(ObjectName::TOP));
    return show();
}

void Scale::loadLayer() {
    widget(ObjectName::ITEM)->setVisible(!isGot(ItemType::Bow));
    widget(ObjectName::SLAB)->setVisible(!isBearHunt());
}
