// A close-up of the left wall.
#pragma once

#include "Room/ObjectLayer.h"

class PhoneView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PhoneView.csb";

    static PhoneView* create() { return make<PhoneView>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
