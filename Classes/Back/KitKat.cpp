/*
 * Sets up the box with the lock that opens it, and copies the lock's bars at each load.
 */
#include "Back/KitKat.h"

#include "Back/KitKatInput.h"

bool KitKat::init() {
    using enum ConditionType;
    return initBox<KitKatInput>(LAYER_NAME, {.item = ItemType::Rod, .solved = BarBoxSolved, .opened = BarBoxOpened});
}

void KitKat::loadLayer() {
    LockedBox::loadLayer();
    KitKatInput::showOn(widget(KitKatInput::BARS));
}
