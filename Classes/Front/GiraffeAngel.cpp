#include "Front/GiraffeAngel.h"

namespace {

constexpr float TRADE_SECONDS = 1.5f;

ItemType candy() { return byScenario(ItemType::CottonCandy, ItemType::HuntCottonCandy); }

}  // namespace

bool GiraffeAngel::hasCandy() { return isUsed(candy()); }

bool GiraffeAngel::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    blink(widget(ObjectName::FOOT), 0.3f);
    onItemUsed(front(), candy(), [this] {
        holdInput(TRADE_SECONDS);
        widget(ObjectName::BEAR)->run(fadeOut(1));
        widget(ObjectName::OBJ)->run(fadeIn(1));
        run(after(TRADE_SECONDS, [] { trade(candy(), byScenario(ItemType::Toothbrush, ItemType::BearAtAngel)); }));
    });
    return show();
}

void GiraffeAngel::loadLayer() {
    setDrawn(widget(ObjectName::OBJ), hasCandy());
    widget(ObjectName::BEAR)->setVisible(isBearHunt() && !hasCandy());
}
