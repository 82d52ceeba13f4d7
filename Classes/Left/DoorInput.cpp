/*
 * Ignores presses on the keys until the toothbrush has been used on key 4; from then on each
 * accepted press flashes its key and is recorded when the flash ends.
 */
#include "Left/DoorInput.h"

namespace {

constexpr float FLASH_SECONDS = 0.1f, SCRUB_SECONDS = 3;

}  // namespace

bool DoorInput::init() {
    if (!initLock(LAYER_NAME, KEY_COUNT, CORRECT_ARRAY, {.target = ConditionType::DoorSolved, .hideSeconds = 4}))
        return false;
    setDrawn(widget(ObjectName::OBJ), !isUsed(ItemType::Toothbrush));
    return show();
}

void DoorInput::press(Widget* key) {
    if (heldItem() == ItemType::Toothbrush && key->getTag() == DIRTY_KEY) return scrub();
    if (!isUsed(ItemType::Toothbrush) || !acceptPress()) return;
    playPressSound();
    ignoreInput(FLASH_SECONDS);
    key->run(sequence({fadeIn(0), delay(FLASH_SECONDS), fadeOut(0), call([this, key] { record(key->getTag()); })}));
}

void DoorInput::scrub() {
    holdInput(SCRUB_SECONDS);
    spend(ItemType::Toothbrush);
    playEffectAfter(SCRUB_SECONDS, Sound::GREATE);
    widget(ObjectName::ACTION_)->run(sequence({fadeIn(1), shake(10, 10), fadeOut(1)}));
    // The fade starts at 3 - 1 = 2 seconds and takes one, so it ends together with the input hold.
    widget(ObjectName::OBJ)->run(sequence({delay(SCRUB_SECONDS - 1), fadeOut(1)}));
}
