/*
 * Swaps the scenario's flower for its reward: fade-ins run first, input is held meanwhile, and the
 * trade comes last. The hearts depend on the ordinary flower even in the hunt.
 */
#include "Left/Elephant.h"

namespace {

ItemType flower() { return byScenario(ItemType::Flower, ItemType::HuntFlower); }

}  // namespace

bool Elephant::hasFlower() { return isUsed(flower()); }

bool Elephant::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), flower(), [this] {
        widget(ObjectName::HEART)->run(sequence({delay(1), fadeIn(1)}));
        widget(ObjectName::ITEM)->run(fadeIn(1));
        // In the hunt the hearts are up already, so there is less to watch.
        holdInput(byScenario(2.7f, 1.7f));
        playEffect(Sound::GREATE);
        // Falls 0.2 seconds before the hold ends, at 2.5 of 2.7 or 1.5 of 1.7.
        run(after(byScenario(2.5f, 1.5f),
                  [] { trade(flower(), byScenario(ItemType::CottonCandy, ItemType::BearAtElephant)); }));
    });
    return show();
}

void Elephant::loadLayer() {
    setDrawn(widget(ObjectName::HEART), isUsed(ItemType::Flower));
    setDrawn(widget(ObjectName::ITEM), hasFlower());
    setDrawn(widget(ObjectName::BEAR), hasBear());
}
