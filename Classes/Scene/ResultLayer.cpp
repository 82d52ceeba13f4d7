#include "Scene/ResultLayer.h"

bool ResultLayer::init() {
    if (!BaseLayer::init()) return false;
    Node* layout = loadLayout(LAYER_NAME);
    layout->setOpacity(0);
    // Nothing fills the card in, but a layout that lacks a part of it is still reported.
    for (const char* name : {"timeCount", "touchCount", "hintCount", "timeLabel", "touchLabel", "hintLabel"}) {
        layout->child<Label>(name);
    }
    layout->child<Widget>("ok");
    addChild(layout);
    return true;
}
