// The red scale. Its needle shows where the short needle of the bomb's clock belongs.
#pragma once

#include "Room/ObjectLayer.h"

class RedScale : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "RedScale.csb";

    static RedScale* create() { return make<RedScale>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
