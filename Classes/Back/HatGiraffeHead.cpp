#include "HatGiraffeHead.h"

bool HatGiraffeHead::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setItemEvent(ItemType::Nipper, widget(ObjectName::ITEM));
    setBonusGameItem(ItemType::BearAtHatGiraffe, widget(ObjectName::BEAR));
    Widget* liftedHat = widget(ObjectName::OBJ);
    setWidgetEvent(liftedHat, [this, liftedHat] {
        playEffect(Sound::BTN_CUTE, 0.2f);
        showHat(!isDrawn(liftedHat));
    });
    showHat(false);
    return show();
}

void HatGiraffeHead::showHat(bool lifted) {
    setDrawn(widget(ObjectName::OBJ), lifted);
    widget(ObjectName::ITEM)->setVisible(lifted && !isGot(ItemType::Nipper));
    widget(ObjectName::BEAR)->setVisible(lifted && isBearHunt() && !isGot(ItemType::BearAtHatGiraffe));
}
