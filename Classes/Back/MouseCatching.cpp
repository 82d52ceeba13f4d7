/*
 * Takes the cheese and shows the hole in its stages: no cheese yet, cheese waiting, and mouse out.
 * The two static tests derive the stage from Cheese, CheeseTaken and HuntUmbrella, and HatGiraffe
 * uses them too, so both views agree.
 */
#include "Back/MouseCatching.h"

#include "Back/MouseDoor.h"

namespace {

/// The cheese goes on the floor, not on the wall above this height.
constexpr float FLOOR_TOP = 400;
constexpr float PLACING_SECONDS = 1.5f;

}  // namespace

bool MouseCatching::isCheeseWaiting() { return isUsed(ItemType::Cheese) && !isComplete(ConditionType::CheeseTaken); }

bool MouseCatching::isMouseOut() { return isComplete(ConditionType::CheeseTaken) && !isUsed(ItemType::HuntUmbrella); }

bool MouseCatching::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<MouseDoor>(widget(ObjectName::OBJ));
    onItemUsed(front(), ItemType::Cheese, [this] {
        // Cheese used at a height of 400 or more is not placed and not spent.
        if (touchPoint.y < FLOOR_TOP) placeCheese();
    });
    return show();
}

void MouseCatching::loadLayer() {
    widget(ObjectName::WISH)->setVisible(!isUsed(ItemType::Cheese));
    setDrawn(widget(ObjectName::CHEESE), isCheeseWaiting());
    Widget* door = widget(ObjectName::OBJ);
    // Outside the hunt the door can be reached once the cheese is used; in the hunt, until
    // HuntUmbrella is used.
    door->setVisible(byScenario(isUsed(ItemType::Cheese), !isUsed(ItemType::HuntUmbrella)));
    setDrawn(door, isCheeseWaiting());
    widget(ObjectName::ITEM)->setVisible(MouseDoor::showsRing());
    widget(ObjectName::MOUSE)->setVisible(isMouseOut());
    if (isMouseOut()) blink(widget(ObjectName::ACTION_), NIBBLE_SECONDS);
}

void MouseCatching::placeCheese() {
    playEffect(Sound::GREATE);
    holdInput(PLACING_SECONDS);
    spend(ItemType::Cheese);
    widget(ObjectName::CHEESE)->run(fadeIn(1));
    run(after(PLACING_SECONDS, [this] {
        // Reloaded after the one-second fade, so that the door appears only when the cheese is
        // fully there.
        loadLayer();
        playEffect(Sound::DOOR_OPEN);
    }));
}
