/*
 * Hands LockedBox the lock's view, the item inside and the two conditions; the scenario plays no
 * part here.
 */
#include "Front/CottonCandy.h"

#include "Front/CottonCandyInput.h"

bool CottonCandy::init() {
    return initBox<CottonCandyInput>(LAYER_NAME, {.item = ItemType::Screwdriver,
                                                  .solved = ConditionType::CottonCandySolved,
                                                  .opened = ConditionType::CottonCandyOpened});
}
