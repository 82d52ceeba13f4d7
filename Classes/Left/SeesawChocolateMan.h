// The end of the seesaw on which the chocolate man has landed, or in the hunt a bear.
#pragma once

#include "Room/ObjectLayer.h"

class SeesawChocolateMan : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SeesawChocolateMan.csb";

    static SeesawChocolateMan* create() { return make<SeesawChocolateMan>(); }
    bool init() override;
};
