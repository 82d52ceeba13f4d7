/*
 * Spends the scenario's apple and fades it in on the dish. On later loads it is drawn by
 * Giraffe::isApplePlaced, so both views agree.
 */
#include "Front/GiraffeDish.h"

#include "Front/Giraffe.h"

bool GiraffeDish::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), ItemType::Apple, ItemType::HuntApple, [this](ItemType apple) {
        spend(apple);
        holdInput(1);
        playEffect(Sound::GREATE);
        widget(ObjectName::OBJ)->run(fadeIn(1));
    });
    return show();
}

void GiraffeDish::loadLayer() { setDrawn(widget(ObjectName::OBJ), Giraffe::isApplePlaced()); }
