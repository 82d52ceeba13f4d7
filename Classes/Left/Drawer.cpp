/*
 * Runs the cabinet from one table that ties each drawer to its item, its two conditions and its
 * lock. A button leads to the lock until the drawer's opened condition is complete, and from then
 * on slides the drawer out directly. A lock that has been solved is followed up when the layer
 * loads, which opens its drawer after a delay. Whichever drawer is out is read from the widgets'
 * visibility alone, so showOpen() is what decides the state that canOpen() reports.
 */
#include "Left/Drawer.h"

#include "Left/DrawerBottomInput.h"
#include "Left/DrawerCenterInput.h"
#include "Left/DrawerChocolate.h"
#include "Left/DrawerTopInput.h"

namespace {

struct Compartment {
    ItemType item;
    ConditionType solved, opened;
    std::function<ObjectLayer*()> createLock;
};

constexpr int DRAWER_COUNT = 3, NO_DRAWER = 0;
/// Just within the time for which a solved lock holds the input up.
constexpr float OPENING_DELAY = 0.9f;

const Compartment& drawer(int number) {
    using enum ConditionType;
    static const Compartment DRAWERS[DRAWER_COUNT] = {
        {ItemType::Mould, TopDrawerSolved, TopDrawerOpened, DrawerTopInput::create},
        {ItemType::Cookie, CenterDrawerSolved, CenterDrawerOpened, DrawerCenterInput::create},
        {ItemType::Honey, BottomDrawerSolved, BottomDrawerOpened, DrawerBottomInput::create},
    };
    // Valid for 1 to 3 only: drawer(1) is the entry at index 0, while NO_DRAWER would reach before
    // the array.
    return DRAWERS[number - 1];
}

}  // namespace

bool Drawer::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<DrawerChocolate>(widget(ObjectName::CHOCOLATE));
    for (int number = 1; number <= DRAWER_COUNT; ++number) {
        setupButton(number);
        setItemEvent(drawer(number).item, widget(ObjectName::ITEM, number));
    }
    showOpen(NO_DRAWER);
    setWidgetEvent(front(), [this] {
        // With no drawer out, a tap on the front does nothing, so no closing sound plays.
        if (!canOpen()) closeAll();
    });
    return show();
}

void Drawer::loadLayer() {
    widget(ObjectName::ESCAPE)->setVisible(isBearHunt());
    for (int number = 1; number <= DRAWER_COUNT; ++number) {
        const auto slideOut = [this, number] { open(number); };
        followUp(isComplete(drawer(number).solved), drawer(number).opened, slideOut, OPENING_DELAY);
    }
    showLocks();
}

void Drawer::showLocks() {
    DrawerTopInput::showOn(front(), ObjectName::OBJ);
    DrawerCenterInput::showOn(front(), ObjectName::LABEL);
    DrawerBottomInput::showOn(front(), ObjectName::IMAGE);
}

void Drawer::setupButton(int number) {
    setWidgetEvent(front()->childByTag<Widget>(number), [this, number] {
        // While a drawer is out, a button only closes it; reaching another one takes a second tap.
        if (!canOpen()) return closeAll();
        if (!isComplete(drawer(number).opened)) return showNextLayer(drawer(number).createLock());
        open(number);
    });
}

bool Drawer::canOpen() const {
    for (int number = 1; number <= DRAWER_COUNT; ++number) {
        if (widget(number)->isVisible()) return false;
    }
    return true;
}

void Drawer::open(int number) {
    playEffect(Sound::DRAWER_OPEN, 0.4f);
    showOpen(number);
}

void Drawer::closeAll() {
    playEffect(Sound::DOOR_CLOSE_LIGHT);
    showOpen(NO_DRAWER);
}

void Drawer::showOpen(int openNumber) {
    for (int number = 1; number <= DRAWER_COUNT; ++number) {
        widget(number)->setVisible(number == openNumber);
        // The item shows only in its own open drawer and until it is taken: showOpen(2) shows the
        // cookie unless the player has got it.
        widget(ObjectName::ITEM, number)->setVisible(number == openNumber && !isGot(drawer(number).item));
    }
}
