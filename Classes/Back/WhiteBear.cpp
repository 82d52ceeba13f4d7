/*
 * Takes honey into the pot and gives a reward that differs by scenario, and leads to the car's
 * wheel and chocolate box.
 */
#include "Back/WhiteBear.h"

#include "Back/KitKat.h"
#include "Back/KitKatInput.h"
#include "Back/Wheel.h"

bool WhiteBear::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<Wheel>(widget(ObjectName::OBJ));
    leadsTo<KitKat>(widget(ObjectName::CAR));
    onItemUsed(widget(ObjectName::POT), ItemType::Honey, ItemType::HuntHoney, [this](ItemType honey) { pour(honey); });
    return show();
}

void WhiteBear::loadLayer() {
    const bool fed = isUsed(byScenario(ItemType::Honey, ItemType::HuntHoney));
    setDrawn(widget(ObjectName::POT), fed);
    setDrawn(widget(ObjectName::BEAR), isBearHunt() && !fed);
    // Only outside the hunt, and only until the pot is filled; pour() stops it.
    if (!isBearHunt() && !fed) blink(widget(ObjectName::ACTION_), 0.2f);
    KitKatInput::showOn(widget(KitKatInput::BARS));
}

void WhiteBear::pour(ItemType honey) {
    const auto reward = [honey] { trade(honey, byScenario(ItemType::Dough, ItemType::BearAtWhiteBear)); };
    widget(ObjectName::BEAR)->run(fadeOut(1));
    // The trade comes at 1 + 0.5 = 1.5 seconds, within the 1.7 of held input below.
    widget(ObjectName::POT)->run(sequence({fadeIn(1), after(0.5f, reward)}));
    stopBlinking(widget(ObjectName::ACTION_));
    holdInput(1.7f);
}
