// The five sweets that the broom leaves on the rug: the password of the phone's store.
#pragma once

#include "Room/ObjectLayer.h"

class CandiesStr : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "CandiesStr.csb";

    static CandiesStr* create() { return make<CandiesStr>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
