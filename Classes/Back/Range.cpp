/*
 * Sets up the oven as a locked box around RangeInput, with the flower as its prize and its own
 * door sounds.
 */
#include "Back/Range.h"

#include "Back/RangeInput.h"

bool Range::init() {
    return initBox<RangeInput>(LAYER_NAME, {.item = ItemType::Flower,
                                            .solved = ConditionType::OvenSolved,
                                            .opened = ConditionType::OvenOpened,
                                            .openSound = Sound::OPEN_RANGE,
                                            .closeSound = Sound::CLOSE_RANGE});
}

void Range::loadLayer() {
    LockedBox::loadLayer();
    // Copies the dials here, so that this view agrees with the lock.
    RangeInput::showOn(widget(RangeInput::DIALS));
}
