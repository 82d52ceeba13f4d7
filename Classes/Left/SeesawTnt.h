// The end of the seesaw with the dynamite on it. The rockets below it point the way for the wafer door's lock.
#pragma once

#include "Room/ObjectLayer.h"

class SeesawTnt : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SeesawTnt.csb";

    static SeesawTnt* create() { return make<SeesawTnt>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
