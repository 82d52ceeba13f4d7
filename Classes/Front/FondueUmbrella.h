// The top of the fountain, where the bear hunt's umbrella is stuck.
#pragma once

#include "Room/ObjectLayer.h"

class FondueUmbrella : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "FondueUmbrella.csb";

    static FondueUmbrella* create() { return make<FondueUmbrella>(); }
    bool init() override;
};
