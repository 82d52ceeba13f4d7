/*
 * Turns the letter's pages in a cycle on each tap.
 */
#include "Left/PostLetter.h"

namespace {

constexpr int PAGE_COUNT = 5;

}  // namespace

bool PostLetter::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    setWidgetEvent(front(), [this] { turnPage(); });
    setClosingBonusItem(ItemType::BearAtPostBox, widget(ObjectName::BEAR));
    return show();
}

void PostLetter::turnPage() {
    playEffect(Sound::PAPER, 0.3f);
    // Page 5 is followed by 0, which matches no page number, so every page is hidden.
    page = page < PAGE_COUNT ? page + 1 : 0;
    for (int number = 1; number <= PAGE_COUNT; ++number) widget(number)->setVisible(number == page);
}
