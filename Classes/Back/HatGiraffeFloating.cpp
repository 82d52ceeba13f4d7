/*
 * Ends the giraffe's floating on a hit, with a separate condition for each scenario.
 */
#include "Back/HatGiraffeFloating.h"

namespace {

ConditionType shot() { return byScenario(ConditionType::HatGiraffeShot, ConditionType::HuntHatGiraffeShot); }

}  // namespace

bool HatGiraffeFloating::isShot() { return isComplete(shot()); }

bool HatGiraffeFloating::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onShot(front(), {.then = [this] { close(); }});
    return show();
}

void HatGiraffeFloating::close() {
    // Recorded at once; the view closes a second later, and the sound follows half a second after
    // that.
    recordHit([] { complete(shot()); });
    run(after(1, closeTopView));
    playEffectAfter(1.5f, Sound::GREATE);
}
