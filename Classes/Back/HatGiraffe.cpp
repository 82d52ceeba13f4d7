/*
 * Shows the state that other views have left behind and leads to them. It keeps none of its own:
 * giraffe, cheese, mouse and ring are read afresh at each load.
 */
#include "Back/HatGiraffe.h"

#include "Back/HandDoor.h"
#include "Back/HatGiraffeFloating.h"
#include "Back/HatGiraffeHead.h"
#include "Back/MouseCatching.h"
#include "Back/MouseDoor.h"

bool HatGiraffe::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setWidgetEvent(widget(ObjectName::ANIMAL), [] {
        // Decided at the tap, so one widget serves the giraffe both up and down.
        HatGiraffeFloating::isShot() ? showNextLayer(HatGiraffeHead::create())
                                     : showNextLayer(HatGiraffeFloating::create());
    });
    leadsTo<MouseCatching>(widget(ObjectName::CHEESE));
    leadsTo<HandDoor>(widget(ObjectName::DOOR));
    return show();
}

void HatGiraffe::loadLayer() {
    setDrawn(widget(ObjectName::ANIMAL), HatGiraffeFloating::isShot());
    widget(ObjectName::RING)->setVisible(isUsed(ItemType::Ring));
    widget(ObjectName::OPEN)->setVisible(MouseCatching::isMouseOut());
    widget(ObjectName::ITEM)->setVisible(MouseDoor::showsRing());
    setDrawn(widget(ObjectName::CHEESE), MouseCatching::isCheeseWaiting());

    Widget* nibbling = widget(ObjectName::ACTION_);
    if (MouseCatching::isMouseOut()) {
        blink(nibbling, MouseCatching::NIBBLE_SECONDS);
    } else {
        // isMouseOut turns false again once HuntUmbrella is used, so a blink started by an earlier
        // load has to be ended.
        stopBlinking(nibbling);
    }
}
