#include "Back/HandDoorHand.h"

namespace {

/// Long enough for the door in the view below to be well on its way open.
constexpr float HOLD_SECONDS = 4;

}  // namespace

bool HandDoorHand::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), ItemType::Ring, [this] {
        widget(ObjectName::OBJ)->run(fadeIn(1));
        playEffect(Sound::GREATE);
        spend(ItemType::Ring);
        ignoreInput(2);
        hideButtons(HOLD_SECONDS);
        close();
    });
    return show();
}

void HandDoorHand::close() {
    blockInput(HOLD_SECONDS);
    run(after(1.5f, closeTopView));
}
