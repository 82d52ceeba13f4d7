// The balloon over the seesaw, with the chocolate man, or a bear, hanging from it. Shooting it starts the cut-scene.
#pragma once

#include "Room/Target.h"

class ChocolateManBalloon : public Target {
public:
    static constexpr auto LAYER_NAME = "ChocolateManBalloon.csb";

    static ChocolateManBalloon* create() { return make<ChocolateManBalloon>(); }
    bool init() override;
};
