/*
 * One widget does two jobs: until the broom is used it accepts the broom, and afterwards it opens
 * the close-up of what is left.
 */
#include "Left/Candies.h"

#include "Left/CandiesStr.h"
#include "Left/Seesaw.h"

bool Candies::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    Widget* swept = widget(ObjectName::OBJ);
    setWidgetEvent(swept, [swept] {
        if (isUsed(ItemType::Broom)) return showNextLayer(CandiesStr::create());
        if (heldItem() != ItemType::Broom) return;
        spend(ItemType::Broom);
        // The broom counts as used from here on, so the hold keeps a quick tap from opening the
        // close-up during the fade.
        holdInput(1);
        playEffect(Sound::GREATE);
        swept->run(fadeIn(1));
    });
    return show();
}

void Candies::loadLayer() {
    setDrawn(widget(ObjectName::OBJ), isUsed(ItemType::Broom));
    widget(ObjectName::RIGHT)->setVisible(Seesaw::isSprung());
    Seesaw::showRider(widget(ObjectName::POSTMAN), widget(ObjectName::BEAR));
}
