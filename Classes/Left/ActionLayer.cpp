#include "Left/ActionLayer.h"

#include "Room/Target.h"

namespace {

// Seconds from the start of the scene.
constexpr float FALL = 1, LANDING = 4, TAKE_OFF = 5, GONE = 7, BANG = 8;

constexpr float FLIGHT_HEIGHT = 1200;
/// How far the plank leans once the rider's end is down.
constexpr float TIPPED_DEGREES = 16, TIPPING_SECONDS = 0.15f;

Action tumble(float from, float until, float rise) {
    return sequence({delay(from), spawn({rotateTo(until - from, 1000), moveBy(until - from, {0, rise})})});
}

Action flutterDown() { return spawn({moveBy(3, {-40, -330}), rotateBy(3, 50), sequence({delay(2), fadeOut(1)})}); }

Action tip(float from) { return sequence({delay(from), rotateTo(TIPPING_SECONDS, TIPPED_DEGREES)}); }

}  // namespace

bool ActionLayer::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::BALLOON)->run(flutterDown());
    widget(byScenario(ObjectName::CHOCOLATE, ObjectName::BEAR))->run(tumble(FALL, LANDING, -FLIGHT_HEIGHT));
    widget(ObjectName::BOMB)->run(sequence({tumble(TAKE_OFF, GONE, FLIGHT_HEIGHT), call([this] { close(); })}));

    // The plank bends under the rider, and whips straight a moment later.
    widget(ObjectName::RIGHT)->run(tip(LANDING - TIPPING_SECONDS));
    widget(ObjectName::LEFT)->run(tip(TAKE_OFF));

    // A glimpse of where the dynamite comes down.
    Widget* cake = widget(ObjectName::CAKE);
    cake->child(ObjectName::BREAK)->setVisible(isBearHunt());
    cake->run(sequence({delay(TAKE_OFF + 1), fadeIn(0.4f)}));

    playEffectAfter(FALL, Sound::FALLING);
    playEffectAfter(LANDING, Sound::DHUKUSHI, 0.6f);
    playEffectAfter(TAKE_OFF, Sound::JUMP, 0.5f);
    playEffectAfter(BANG, Sound::BOMB2, 0.5f);
    return show();
}

void ActionLayer::close() {
    Target::recordHit([] { complete(byScenario(ConditionType::BalloonShot, ConditionType::HuntBalloonShot)); });
    run(after(BANG - GONE, [] {
        // This view, and the target under it.
        closeTopView();
        closeTopView();
    }));
}
