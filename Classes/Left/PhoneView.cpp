/*
 * Leads to five close-ups and mirrors their state on each load, from used items, conditions and
 * the locks' shared values. It keeps no state of its own.
 */
#include "Left/PhoneView.h"

#include "Left/Drawer.h"
#include "Left/DrawerBottomInput.h"
#include "Left/DrawerCenterInput.h"
#include "Left/DrawerChocolate.h"
#include "Left/DrawerTopInput.h"
#include "Left/Elephant.h"
#include "Left/PaintCan.h"
#include "Left/Phone.h"
#include "Phone/SmartPhoneLayer.h"

bool PhoneView::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<Elephant>(widget(ObjectName::WINDOW));
    leadsTo<PaintCan>(widget(ObjectName::ART));
    leadsTo<DrawerChocolate>(widget(ObjectName::OBJ));
    leadsTo<Drawer>(widget(ObjectName::DRAWER));
    leadsTo<Phone>(widget(ObjectName::PHONE));
    return show();
}

void PhoneView::loadLayer() {
    widget(ObjectName::HEART)->setVisible(isUsed(ItemType::Flower));
    // This follows the flower of the current scenario, whereas the heart above stays once the
    // ordinary flower has been used.
    widget(ObjectName::FLOWER)->setVisible(Elephant::hasFlower());
    widget(ObjectName::BEAR)->setVisible(Elephant::hasBear());
    setDrawn(widget(ObjectName::PHONE), isUsed(ItemType::Phone));
    setDrawn(widget(ObjectName::DISPLAY), isComplete(ConditionType::PhoneUnlocked));
    SmartPhoneLayer::showStoreApp(widget(ObjectName::DISPLAY));
    setDrawn(widget(ObjectName::OBJ), !isBearHunt());
    widget(ObjectName::ESCAPE)->setVisible(isBearHunt());
    // The values being set are static members of the lock classes, so they can be drawn here
    // without a lock layer existing.
    DrawerTopInput::showOn(widget(DrawerTopInput::SWATCHES));
    DrawerCenterInput::showOn(widget(DrawerCenterInput::DIGITS));
    DrawerBottomInput::showOn(widget(DrawerBottomInput::SHAPES));
}
