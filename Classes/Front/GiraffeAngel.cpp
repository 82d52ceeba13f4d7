/*
 * Trades cotton candy for the toothbrush, or for BearAtAngel in the hunt. Afterwards hasCandy,
 * which looks at the current scenario's candy, decides what is drawn.
 */
#include "Front/GiraffeAngel.h"

namespace {

constexpr float TRADE_SECONDS = 1.5f;

}  // namespace

bool GiraffeAngel::hasCandy() { return isUsed(byScenario(ItemType::CottonCandy, ItemType::HuntCottonCandy)); }

bool GiraffeAngel::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    blink(widget(ObjectName::FOOT), 0.3f);
    onItemUsed(front(), ItemType::CottonCandy, ItemType::HuntCottonCandy, [this](ItemType candy) {
        holdInput(TRADE_SECONDS);
        widget(ObjectName::BEAR)->run(fadeOut(1));
        widget(ObjectName::OBJ)->run(fadeIn(1));
        // Runs once the one-second fades are over, just as the held input ends. The candy is
        // captured by value because the handler has returned by then.
        run(after(TRADE_SECONDS, [candy] { trade(candy, byScenario(ItemType::Toothbrush, ItemType::BearAtAngel)); }));
    });
    return show();
}

void GiraffeAngel::loadLayer() {
    setDrawn(widget(ObjectName::OBJ), hasCandy());
    widget(ObjectName::BEAR)->setVisible(isBearHunt() && !hasCandy());
}
