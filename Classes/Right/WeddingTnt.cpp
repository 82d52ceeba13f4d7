#include "WeddingTnt.h"

bool WeddingTnt::init() {
    if (!initPanel(LAYER_NAME, currentScrewFlgs, ItemType::HuntScrewdriver)) return false;
    setBonusGameItem(ItemType::BearAtCakeBox, widget(ObjectName::BEAR));
    return show();
}

void WeddingTnt::loadLayer() {
    const bool opened = isUsed(ItemType::HuntScrewdriver), showsBear = opened && !isGot(ItemType::BearAtCakeBox);
    setDrawn(widget(ObjectName::OPEN), opened);
    setDrawn(widget(ObjectName::BEAR), showsBear);
    widget(ObjectName::BEAR)->setTouchEnabled(showsBear);
}

void WeddingTnt::removePanel() {
    const Action appear = sequence({delay(1), fadeIn(1)});
    widget(ObjectName::OPEN)->run(appear);
    widget(ObjectName::BEAR)->run(appear);
    widget(ObjectName::BEAR)->setTouchEnabled(true);
}
