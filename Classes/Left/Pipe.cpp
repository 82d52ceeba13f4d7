/*
 * Plays the pumping and then either the leaks or the water that gets through, all timed from the
 * same start. Each leak is plugged by a used item, glue on the left and the flower on the right.
 */
#include "Left/Pipe.h"

#include "Left/Elephant.h"

namespace {

/// The water comes once the umbrella has been hooked in and swung down.
constexpr float PUMPING_SECONDS = 4;
constexpr float WATER_SECONDS = 4, SECOND_LEAK_DELAY = 2;

ItemType umbrella() { return byScenario(ItemType::Umbrella, ItemType::HuntUmbrella); }

bool isLeftPlugged() { return isUsed(ItemType::Glue); }
bool isRightPlugged() { return isUsed(ItemType::Flower); }

/// Fades in and out again, a second each way, within `seconds` from `start`.
Action appear(float start, float seconds) {
    // Needs at least 2 seconds for the two fades: appear(1, 3) fades in from 1 to 2, stays until 3
    // and is gone at 4.
    return sequence({delay(start), fadeIn(1), delay(seconds - 2), fadeOut(1)});
}

}  // namespace

bool Pipe::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), umbrella(), [this] { action(); });
    return show();
}

void Pipe::loadLayer() {
    widget(ObjectName::OBJ, 1)->setVisible(isLeftPlugged());
    widget(ObjectName::OBJ, 2)->setVisible(isRightPlugged());
    widget(ObjectName::BEAR)->setVisible(Elephant::hasBear());
}

void Pipe::action() {
    widget(ObjectName::ACTION_, 1)->run(appear(0, 2));
    widget(ObjectName::ACTION_, 2)->run(appear(1, 3));
    widget(ObjectName::LEVER)->run(appear(1, 4));

    const bool leaksLeft = !isLeftPlugged(), leaksRight = !isRightPlugged();
    // With both leaks open the right one starts at 4 + 2 = 6 and input is held for 10 seconds;
    // otherwise it is 4 and 8.
    const float lastWater = PUMPING_SECONDS + (leaksLeft && leaksRight ? SECOND_LEAK_DELAY : 0);
    holdInput(lastWater + WATER_SECONDS);
    if (leaksLeft) widget(ObjectName::LEFT)->run(appear(PUMPING_SECONDS, WATER_SECONDS));
    if (leaksRight) widget(ObjectName::RIGHT)->run(appear(lastWater, WATER_SECONDS));
    // Leaves before the umbrella is spent, so it can be used again after a leak is plugged.
    if (leaksLeft || leaksRight) return;

    spend(umbrella());
    playEffectAfter(PUMPING_SECONDS + 0.5f, Sound::WATER_BATHTAB);
    widget(ObjectName::IMAGE)->run(appear(PUMPING_SECONDS, WATER_SECONDS));
}
