/*
 * Draws the blue scale and lends its needle and badge to other views.
 */
#include "Right/Scale.h"

#include "Right/BombClock.h"
#include "Right/ChocolateArrow.h"

namespace {

/// Where the needle of an empty scale points.
constexpr int AT_REST = 0;

}  // namespace

bool Scale::initWithColor(Color) {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<ChocolateArrow>(widget(ObjectName::TOP));
    return show();
}

void Scale::loadLayer() {
    widget(ObjectName::ITEM)->setVisible(!isGot(ItemType::Bow));
    widget(ObjectName::SLAB)->setVisible(!isBearHunt());
    showClue(widget(ObjectName::CLOCK));
}

void Scale::showClue(Node* clock) {
    showBadge(clock);
    // Points to 0 in the first escape and to 120 in the hunt, taken from BombClock so that clue
    // and answer cannot drift apart.
    clock->child(ObjectName::NEEDLE)->setRotation(float(byScenario(AT_REST, BombClock::CORRECT_LONG_NEEDLE_ANGLE)));
}
