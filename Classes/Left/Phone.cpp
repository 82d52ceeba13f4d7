/*
 * Places the held phone on the stand, and afterwards opens its screen on a tap; with neither
 * condition met, a tap does nothing.
 */
#include "Left/Phone.h"

#include "Phone/SmartPhoneLayer.h"

bool Phone::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setWidgetEvent(widget(ObjectName::PHONE), [this] {
        if (heldItem() == ItemType::Phone) return addPhone();
        if (isUsed(ItemType::Phone)) showNextLayer(SmartPhoneLayer::create());
    });
    return show();
}

void Phone::loadLayer() {
    const bool placed = isUsed(ItemType::Phone), unlocked = isComplete(ConditionType::PhoneUnlocked);
    setDrawn(widget(ObjectName::PHONE), placed);
    // Shows only between placing the phone and unlocking it.
    setDrawn(widget(ObjectName::BLOCK), placed && !unlocked);
    setDrawn(widget(ObjectName::DISPLAY), unlocked);
    SmartPhoneLayer::showStoreApp(widget(ObjectName::DISPLAY));
}

void Phone::addPhone() {
    spend(ItemType::Phone);
    playEffectAfter(1, Sound::GREATE);
    holdInput(2);
    widget(ObjectName::PHONE)->run(fadeIn(1));
    // Waits for the phone's own fade, then ends with the input hold at 2 seconds.
    widget(ObjectName::BLOCK)->run(sequence({delay(1), fadeIn(1)}));
}
