// The corner with the phone stand, the elephant at its window, the spilt paint and the cabinet.
#pragma once

#include "Room/ObjectLayer.h"

class PhoneView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PhoneView.csb";

    static PhoneView* create() { return make<PhoneView>(); }
    bool init() override;
    void loadLayer() override;
};
