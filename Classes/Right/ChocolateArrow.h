// The chocolate arrows on the blue scale: the stick box's clue. By the hunt the bears have eaten them.
#pragma once

#include "Room/ObjectLayer.h"

class ChocolateArrow : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "ChocolateArrow.csb";

    static ChocolateArrow* create() { return make<ChocolateArrow>(); }
    bool init() override { return initCloseUp(LAYER_NAME) && show(); }
    void loadLayer() override { widget(ObjectName::SLAB)->setVisible(!isBearHunt()); }
};
