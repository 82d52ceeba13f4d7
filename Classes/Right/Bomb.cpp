/*
 * Plays two stories on one nest, and derives what it shows from items and conditions. In the first
 * escape the nipper cuts the cable, the clock's view rings, and an egg then lies under the hen. In
 * the hunt, setting the clock makes her cry and give way to a flower. The needles come from the
 * angles that BombClock keeps, so the small clock here follows the large one.
 */
#include "Right/Bomb.h"

#include "Right/BombClock.h"

namespace {

/// The layout draws the hen twice.
constexpr int SITTING = 1, FLUTTERING = 2;

/// The small clock leans by this many degrees.
constexpr int LEAN = 18;
/// The alarm jolts the long needle a little off its mark.
constexpr int LEAN_AFTER_ALARM = 26, LEAN_AFTER_HUNT_ALARM = 16;

}  // namespace

bool Bomb::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<BombClock>(widget(ObjectName::CLOCK));
    Widget* hen = widget(ObjectName::BIRD, SITTING);
    setWidgetEvent(hen, [this, hen] {
        // The sitting hen takes the taps even while she is undrawn, so one handler both startles
        // her and puts her back.
        showHen(!isDrawn(hen));
        playEffect(Sound::BTN_CUTE, 0.2f);
    });
    onItemUsed(front(), ItemType::Nipper, [this] { cut(); });
    setItemEvent(ItemType::BombEgg, widget(ObjectName::ITEM));
    setItemEvent(ItemType::HuntFlower, widget(ObjectName::FLOWER));
    return show();
}

void Bomb::loadLayer() {
    const bool hunt = isBearHunt(), clockSet = isComplete(ConditionType::HuntClockSet),
               cried = isComplete(ConditionType::HuntChickenCried);
    showNeedles(widget(ObjectName::SHORT), widget(ObjectName::LONG));
    widget(ObjectName::ESCAPE)->setVisible(hunt);
    setDrawn(widget(ObjectName::CABLE), !isUsed(ItemType::Nipper));
    widget(ObjectName::CLOCK)->setVisible(hunt && !clockSet);
    widget(ObjectName::FLOWER)->setVisible(clockSet && !isGot(ItemType::HuntFlower));
    setDrawn(widget(ObjectName::FLOWER), cried);

    // This also puts her back on the nest when the player returns from the alarm.
    showHen(true);
    widget(ObjectName::BIRD, SITTING)->setTouchEnabled(!hunt);
    // Has to follow `showHen(true)`, which draws her in any case: once she has cried she must be
    // gone for good.
    setDrawn(widget(ObjectName::BIRD, SITTING), !cried);
    if (clockSet && !cried) revealFlower();
}

// The clock opens 1.5 seconds after the cut: one for the cable's fade and a half as a pause. The
// nipper must not be spent here, because its being unspent is what makes BombClock start the
// alarm.
void Bomb::cut() {
    playEffect(Sound::SCISSORS);
    ignoreInput(4);
    hideButtons(7);
    // The clock finds the nipper unspent, and sounds its alarm.
    widget(ObjectName::CABLE)->run(sequence({fadeOut(1), after(0.5f, [] { showNextLayer(BombClock::create()); })}));
}

void Bomb::showHen(bool onNest) {
    setDrawn(widget(ObjectName::BIRD, SITTING), onNest);
    widget(ObjectName::BIRD, FLUTTERING)->setVisible(!onNest);
    widget(ObjectName::EGG)->setVisible(onNest && hasEgg());
    widget(ObjectName::ITEM)->setVisible(!onNest && hasEgg());
}

void Bomb::showFromAfar(Node* holder) {
    Node* clock = holder->child(ObjectName::OBJ);
    showNeedles(clock->child(ObjectName::SHORT), clock->child(ObjectName::LONG));
    clock->child(ObjectName::ESCAPE)->setVisible(isBearHunt());
    holder->child(ObjectName::CABLE)->setVisible(!isUsed(ItemType::Nipper));
    const bool cried = isComplete(ConditionType::HuntChickenCried);
    holder->child(ObjectName::BIRD)->setVisible(!cried);
    holder->child(ObjectName::EGG)->setVisible(hasEgg());
    holder->child(ObjectName::FLOWER)->setVisible(cried && !isGot(ItemType::HuntFlower));
}

// The clock's own angles plus the lean: the defaults 0 and 150 appear as 18 and 168, and the
// solved 240 and 120 as 258 and 136. In the first escape the short needle keeps the layout's
// angle, and so does the long one until the nipper is spent.
void Bomb::showNeedles(Node* shortNeedle, Node* longNeedle) {
    shortNeedle->setColor(byScenario(Color::BLACK, BombClock::SHORT_NEEDLE_COLOR));
    longNeedle->setColor(byScenario(Color::BLACK, BombClock::LONG_NEEDLE_COLOR));
    if (!isBearHunt()) {
        if (isUsed(ItemType::Nipper)) longNeedle->setRotation(LEAN_AFTER_ALARM);
    } else if (isComplete(ConditionType::HuntClockSet)) {
        shortNeedle->setRotation(BombClock::CORRECT_SHORT_NEEDLE_ANGLE + LEAN);
        longNeedle->setRotation(BombClock::CORRECT_LONG_NEEDLE_ANGLE + LEAN_AFTER_HUNT_ALARM);
    } else {
        shortNeedle->setRotation(float(BombClock::currentShortNeedleAngle + LEAN));
        longNeedle->setRotation(float(BombClock::currentLongNeedleAngle + LEAN));
    }
}

void Bomb::revealFlower() {
    playEffect(Sound::CHICKEN);
    ignoreInput(1.5f);
    // Recorded at once, so the next `loadLayer` shows the flower without playing the scene again.
    complete(ConditionType::HuntChickenCried);
    widget(ObjectName::BIRD, SITTING)->run(sequence({delay(0.5f), fadeOut(1)}));
    widget(ObjectName::FLOWER)->run(sequence({delay(0.5f), fadeIn(1)}));
}
