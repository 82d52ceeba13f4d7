/*
 * Serves as both a cutscene and a lock, chosen in `init` by whether the nipper has been spent.
 * Unspent, the alarm runs by itself on timers and closes the view. Otherwise the needles can be
 * dragged, snap to a mark on release and are stored in the static angles, which outlive the view
 * and are compared with the answer.
 */
#include "Right/BombClock.h"

#include <cmath>

namespace {

constexpr int DEGREES_PER_MARK = 30;

/// From 0 up to 360.
float angleFrom(Vec2 pivot, Vec2 finger) {
    // Pivot minus finger turns the direction round, which the 90 degrees make up for: a finger
    // straight above gives atan2 = -90 and so 0, one to the right gives 180, then -270, and so 90.
    const Vec2 away = pivot - finger;
    const float angle = -std::atan2(away.y, away.x) / engine::toRadians(1) - 90;
    return angle < 0 ? angle + 360 : angle;
}

// Adds half a mark and lets the integer division round down: 247 becomes 262 / 30 = 8, and so 240.
// From 345 on the result is 360, not 0.
int nearestMark(float angle) { return (int(angle) + DEGREES_PER_MARK / 2) / DEGREES_PER_MARK * DEGREES_PER_MARK; }

}  // namespace

bool BombClock::init() {
    if (!initLock(LAYER_NAME, {.target = ConditionType::HuntClockSet, .pressSound = Sound::CLOCK})) return false;
    shortNeedle = widget(ObjectName::SHORT);
    longNeedle = widget(ObjectName::LONG);
    widget(ObjectName::ESCAPE)->setVisible(isBearHunt());
    if (isUsed(ItemType::Nipper)) {
        showNeedles();
        setupNeedle(shortNeedle);
        setupNeedle(longNeedle);
    } else {
        action();
    }
    return show();
}

// The needles turn from second 1 to 2, the bell starts at 2.5, and `close` at 5 takes the view
// away a second later. Spending the nipper first keeps the alarm from starting again at the next
// opening.
void BombClock::action() {
    spend(ItemType::Nipper);
    blockInput(6);
    shortNeedle->run(sequence({delay(1), rotateTo(1, 211)}));
    longNeedle->run(sequence({delay(1), rotateTo(1, 360)}));
    playEffectAfter(2, Sound::CLOCK);
    run(after(2.5f, [this] { ring(); }));
    run(after(5, [this] {
        playEffectAfter(1, Sound::CHICKEN);
        close();
    }));
}

void BombClock::ring() {
    const auto strike = [] { playEffect(Sound::BELL, 0.5f); };
    strike();
    // Nine strokes with the one above, spread over two seconds.
    run(repeat(8, after(0.25f, strike)));
    const Action rattle = shake(10, 4);
    front()->run(rattle);
    front()->getParent()->child(ObjectName::BACK)->run(rattle);
}

void BombClock::showNeedles() {
    const bool solved = isComplete(targetCondition());
    const auto showNeedle = [solved](Widget* needle, Color color, int current, int correct) {
        needle->setColor(color);
        needle->setRotation(float(solved ? correct : current));
        needle->setTouchEnabled(!solved);
        needle->child(ObjectName::ARROW)->setVisible(isBearHunt() && !solved);
    };
    showNeedle(shortNeedle, SHORT_NEEDLE_COLOR, currentShortNeedleAngle, CORRECT_SHORT_NEEDLE_ANGLE);
    showNeedle(longNeedle, LONG_NEEDLE_COLOR, currentLongNeedleAngle, CORRECT_LONG_NEEDLE_ANGLE);
}

void BombClock::touchMoved(Vec2 location) {
    CodeLock::touchMoved(location);
    inputIdleTime = 0;
}

void BombClock::setupNeedle(Widget* needle) {
    needle->setTouchHandler([this, needle](TouchPhase phase) {
        // The view hears of a move before its widgets do, so `touchPoint` is up to date.
        if (phase == TouchPhase::Moved) needle->setRotation(angleFrom(needle->getPosition(), touchPoint));
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) release(needle);
    });
}

void BombClock::release(Widget* needle) {
    needle->setRotation(float(nearestMark(needle->getRotation())));
    playPressSound();
    currentShortNeedleAngle = int(shortNeedle->getRotation());
    currentLongNeedleAngle = int(longNeedle->getRotation());
}

bool BombClock::isAnswerEntered() const {
    // Exact comparison works because `release` stores whole marks only, and both answers are
    // multiples of 30.
    return currentShortNeedleAngle == CORRECT_SHORT_NEEDLE_ANGLE && currentLongNeedleAngle == CORRECT_LONG_NEEDLE_ANGLE;
}

void BombClock::close() {
    blockInput(byScenario(2.0f, 3.0f));
    hideButtons(3);
    run(after(byScenario(1.0f, 3.0f), closeTopView));
    if (!isBearHunt()) return;
    // Must come before `showNeedles`, which reads this condition to put the needles on the answer
    // and lock them.
    complete(targetCondition());
    // Takes back a needle that the player has grabbed again while the answer settled.
    showNeedles();
    ring();
}
