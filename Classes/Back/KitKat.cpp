#include "Back/KitKat.h"

#include "Back/KitKatInput.h"

bool KitKat::init() {
    return initBox<KitKatInput>(
               LAYER_NAME,
               {.item = ItemType::Rod, .solved = ConditionType::BarBoxSolved, .opened = ConditionType::BarBoxOpened}) &&
           show();
}
