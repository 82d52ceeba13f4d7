/*
 * Follows one finger across the dots and compares the order of their tags with the pattern. A
 * touch on a dot starts the trace through the dot's own handler, and the moves passed in from
 * outside stretch a bar to the finger and link the dots it comes near. `currentDot` tells whether
 * a trace is under way, and `entered` grows with it. When all dots are linked the lock opens or
 * shows an error; lifting the finger earlier is an error too.
 */
#include "Phone/PassCodeDisplay.h"

#include "Common/ByLanguage.h"
#include "Phone/Angle.h"
#include "Room/ObjectLayer.h"

namespace {

/// How near the finger must come to link a dot.
constexpr float REACH = 70;
/// A bar is drawn 100 long, so this scale makes it one point long.
constexpr float BAR_UNIT = 0.01f;
constexpr Color RING_COLOR{0, 161, 255};
/// A wrong pattern stays on show for this long before it fades.
constexpr float ERROR_SECONDS = 1;

Node* barOf(Widget* dot) { return dot->child(ObjectName::BAR); }

Node* ringOf(Widget* dot) { return dot->child(ObjectName::RING); }

// Puts back the blue ring and the one-point bar after an error or a trace that was cut off.
void resetLook(Widget* dot) {
    ringOf(dot)->setColor(RING_COLOR);
    barOf(dot)->setRotation(0);
    barOf(dot)->setScaleX(BAR_UNIT);
    setDrawn(barOf(dot), true);
}

}  // namespace

bool PassCodeDisplay::init() {
    if (!BaseLayer::init()) return false;
    layout = loadLayout(LAYER_NAME);
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(layout->getContentRect().middle());
    addChild(layout);
    message = layout->child<Label>(ObjectName::LABEL);
    showDefaultMessage();
    // The layout tags the dots from 1, so the length of the pattern also gives their number.
    for (int tag = 1; tag <= int(PASSWORD.size()); ++tag) {
        setupButton(dots.emplace_back(layout->childByTag<Widget>(tag)));
    }
    return true;
}

void PassCodeDisplay::setupButton(Widget* dot) {
    dot->setTouchHandler([this, dot](TouchPhase phase) {
        if (phase != TouchPhase::Began) return;
        for (Widget* each : dots) setDrawn(barOf(each), true);
        link(dot);
    });
}

void PassCodeDisplay::link(Widget* dot) {
    // Snaps the previous dot's bar to the centre of this one. It must happen before `currentDot`
    // changes, because the bar starts from there.
    if (currentDot) stretchBar(dot->getPosition());
    // This also marks the dot as used: `getNextButton` passes over dots that take no touch, so
    // none is linked twice.
    dot->setTouchEnabled(false);
    ringOf(dot)->run(fadeIn(0.2f));
    currentDot = dot;
    entered.push_back(dot->getTag());
    // Over the line that arrives at it.
    dot->setLocalZOrder(int(getPatternCount()));
}

// A trace that is still under way was cut off, as by minimising, and its end never came. This runs before a dot
// gets the new touch.
void PassCodeDisplay::touch(Vec2) {
    if (!currentDot) return;
    endTrace();
    for (Widget* dot : dots) {
        dot->setTouchEnabled(true);
        ringOf(dot)->stopAllActions();
        setDrawn(ringOf(dot), false);
        resetLook(dot);
    }
}

void PassCodeDisplay::touchMoved(Vec2 location) {
    if (!currentDot) return;
    // Touches come in screen coordinates, the dots lie in those of the view.
    const Vec2 point = location - ObjectLayer::VIEW_AREA.origin();
    stretchBar(point);
    if (Widget* next = getNextButton(point)) link(next);

    if (getPatternCount() < dots.size()) return;
    entered == PASSWORD || entered == PASSWORD_REVERS ? unlock() : showErrorMessage();
}

void PassCodeDisplay::touchEnded(Vec2) {
    // After a full pattern `currentDot` is already null, so lifting the finger does not bring a
    // second verdict.
    if (currentDot) showErrorMessage();
}

Widget* PassCodeDisplay::getNextButton(Vec2 point) const {
    for (Widget* dot : dots) {
        if (dot->isTouchEnabled() && (dot->getPosition() - point).length() < REACH) return dot;
    }
    return nullptr;
}

void PassCodeDisplay::stretchBar(Vec2 to) {
    const Vec2 from = currentDot->getPosition();
    // From (100, 100) to (100, 400) the angle is 270 and the scale 300 * 0.01 = 3, which makes the
    // bar 300 long.
    barOf(currentDot)->setRotation(getAngle(from, to));
    barOf(currentDot)->setScaleX((to - from).length() * BAR_UNIT);
}

// Shrinks just the last bar, which followed the finger without reaching a dot. The others stay so
// that the player can see the pattern.
void PassCodeDisplay::endTrace() {
    barOf(currentDot)->setScaleX(BAR_UNIT);
    currentDot = nullptr;
    entered.clear();
}

void PassCodeDisplay::unlock() {
    complete(ConditionType::PhoneUnlocked);
    // Input is held off until the display removes itself, one second from now.
    ignoreInput(1);
    endTrace();
    layout->run(sequence({delay(0.5f), spawn({scaleTo(0.5f, 1.2f), fadeOut(0.5f)})}));
    run(sequence({delay(1), removeSelf()}));
}

void PassCodeDisplay::showErrorMessage() {
    // A little longer than the 1 + 0.5 seconds after which the dots get their normal look back, so
    // a new trace does not begin among red rings.
    ignoreInput(1.6f);
    endTrace();
    const Action fadeAway = sequence({delay(ERROR_SECONDS), fadeOut(0.5f)});
    for (Widget* dot : dots) {
        dot->setTouchEnabled(true);
        barOf(dot)->run(fadeAway);
        ringOf(dot)->setColor(Color::RED);
        ringOf(dot)->run(sequence({fadeAway, call([dot] { resetLook(dot); })}));
    }
    message->setString(byLanguage(ERROR_MESSAGE_EN, ERROR_MESSAGE_JP, "패턴이 일치하지 않습니다."));
    message->run(repeat(3, sequence({fadeOut(0.1f), fadeIn(0.1f)})));
    message->run(after(ERROR_SECONDS, [this] { showDefaultMessage(); }));
}

void PassCodeDisplay::showDefaultMessage() {
    message->setString(byLanguage(DEFAULT_MESSAGE_EN, DEFAULT_MESSAGE_JP, "패턴을 손가락으로 그려 주세요."));
}
