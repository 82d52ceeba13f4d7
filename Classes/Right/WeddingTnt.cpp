/*
 * Runs the screwed box in the cake, where using the hunt's screwdriver opens it and uncovers a
 * bear. Both loadLayer and showFromAfar derive the picture from the items used and got, while
 * removePanel plays the change in the open close-up.
 */
#include "Right/WeddingTnt.h"

namespace {

bool isOpened() { return isUsed(ItemType::HuntScrewdriver); }

bool showsBear() { return isOpened() && !isGot(ItemType::BearAtCakeBox); }

}  // namespace

void WeddingTnt::showFromAfar(Node* holder) {
    holder->child(ObjectName::OPEN)->setVisible(isOpened());
    holder->child(ObjectName::BEAR)->setVisible(showsBear());
    showScrews(holder, currentScrewFlgs, ItemType::HuntScrewdriver);
}

bool WeddingTnt::init() {
    if (!initPanel(LAYER_NAME, currentScrewFlgs, ItemType::HuntScrewdriver)) return false;
    setBonusGameItem(ItemType::BearAtCakeBox, widget(ObjectName::BEAR));
    return show();
}

void WeddingTnt::loadLayer() {
    setDrawn(widget(ObjectName::OPEN), isOpened());
    setDrawn(widget(ObjectName::BEAR), showsBear());
    widget(ObjectName::BEAR)->setTouchEnabled(showsBear());
}

void WeddingTnt::removePanel() {
    const Action appear = sequence({delay(1), fadeIn(1)});
    widget(ObjectName::OPEN)->run(appear);
    widget(ObjectName::BEAR)->run(appear);
    // loadLayer switched the bear's touch off while the box was closed, so it has to be switched
    // on here.
    widget(ObjectName::BEAR)->setTouchEnabled(true);
}
