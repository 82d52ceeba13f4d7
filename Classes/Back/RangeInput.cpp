/*
 * Runs the five-dial lock, whose last dial is fitted by the player. Until then a press on its
 * place only mounts the held dial; afterwards it turns like the others.
 */
#include "Back/RangeInput.h"

namespace {

// Counted from 0, so it is the control named "5".
constexpr int LOOSE_DIAL = 4;
constexpr float MOUNTING_SECONDS = 1;

bool isWitchRoomOpen() { return isComplete(ConditionType::WaferDoorSolved) && isUsed(ItemType::Screwdriver); }

}  // namespace

bool RangeInput::init() {
    if (!initLock(LAYER_NAME, currentBarList, CORRECT_BAR_LIST,
                  {.target = ConditionType::OvenSolved, .gate = isWitchRoomOpen, .pressSound = Sound::DIAL})) {
        return false;
    }
    setDrawn(control(LOOSE_DIAL), isUsed(ItemType::Dial));
    return show();
}

void RangeInput::showOn(Node* dials) {
    showLevels(dials, valuesShown(ConditionType::OvenSolved, currentBarList, CORRECT_BAR_LIST));
    dials->child(std::to_string(LOOSE_DIAL + 1))->setVisible(isUsed(ItemType::Dial));
}

void RangeInput::press(int index) {
    // Full opacity means fitted. During the mounting fade it is lower, so the dial cannot be
    // turned yet.
    if (control(index)->getOpacity() == 255) {
        LevelLock::press(index);
    } else if (acceptPress() && heldItem() == ItemType::Dial) {
        mountDial();
    }
}

void RangeInput::mountDial() {
    spend(ItemType::Dial);
    playEffect(Sound::GREATE);
    holdInput(MOUNTING_SECONDS);
    control(LOOSE_DIAL)->run(fadeIn(MOUNTING_SECONDS));
}
