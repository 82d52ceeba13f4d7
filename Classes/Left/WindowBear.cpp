/*
 * Sways the bear and, a second after it is shot, records the hit with its item before closing the
 * view.
 */
#include "Left/WindowBear.h"

bool WindowBear::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::BEAR)->run(sway(3));
    onShot(widget(ObjectName::BEAR), {.then = [this] { close(); }});
    return show();
}

void WindowBear::close() {
    run(after(1, [] {
        recordHit([] { give(ItemType::BearAtWindow); });
        closeTopView();
    }));
}
