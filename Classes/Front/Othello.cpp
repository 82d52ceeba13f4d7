/*
 * Using the cookie here spends it and fades OBJ in, while loadLayer restores the same picture from
 * the cookie's used state alone.
 */
#include "Front/Othello.h"

bool Othello::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), ItemType::Cookie, [this] {
        playEffect(Sound::GREATE);
        holdInput(1);
        spend(ItemType::Cookie);
        widget(ObjectName::OBJ)->run(fadeIn(1));
    });
    return show();
}

void Othello::loadLayer() { setDrawn(widget(ObjectName::OBJ), isUsed(ItemType::Cookie)); }
