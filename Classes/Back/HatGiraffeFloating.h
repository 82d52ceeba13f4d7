// The bubble of gum that holds the giraffe up. An arrow brings it down, once in each scenario.
#pragma once

#include "Room/Target.h"

class HatGiraffeFloating : public Target {
public:
    static constexpr auto LAYER_NAME = "HatGiraffeFloating.csb";

    static HatGiraffeFloating* create() { return make<HatGiraffeFloating>(); }
    bool init() override;
    using ObjectLayer::close;

    static bool isShot();

private:
    void close();
};
