#include "Left/ChocolateManBalloon.h"

#include "Left/ActionLayer.h"

bool ChocolateManBalloon::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::BEAR)->setVisible(isBearHunt());
    // The player watches until the cut-scene has closed both itself and this view.
    onShot(front(), {.darkSeconds = 1, .holdSeconds = 11.5f, .then = [] { showNextLayer(ActionLayer::create()); }});
    return show();
}
