/*
 * Toggles the hat at each tap and shows what lies under it only while it is lifted.
 */
#include "Back/HatGiraffeHead.h"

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
    // True while the thing still lies here, not once the player has it.
    const bool hasNipper = !isGot(ItemType::Nipper), hasBear = isBearHunt() && !isGot(ItemType::BearAtHatGiraffe);
    setDrawn(widget(ObjectName::OBJ), lifted);
    // The glint ignores the hat, so it hints at a hidden item as long as one is left.
    widget(ObjectName::GLINT)->setVisible(hasNipper || hasBear);
    widget(ObjectName::ITEM)->setVisible(lifted && hasNipper);
    widget(ObjectName::BEAR)->setVisible(lifted && hasBear);
}
