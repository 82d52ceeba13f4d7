// The tea table. Its macarons give the colours of the top drawer's lock.
#pragma once

#include "Room/ObjectLayer.h"

class TeaCup : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "TeaCup.csb";

    static TeaCup* create() { return make<TeaCup>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
