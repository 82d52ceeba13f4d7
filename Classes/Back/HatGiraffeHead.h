// The giraffe's head, once it is within reach. Under the hat lies the nipper, and in the hunt a bear.
#pragma once

#include "Room/ObjectLayer.h"

class HatGiraffeHead : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HatGiraffeHead.csb";

    static HatGiraffeHead* create() { return make<HatGiraffeHead>(); }
    bool init() override;

private:
    void showHat(bool lifted);
};
