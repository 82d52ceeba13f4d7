// The hand in the door, which wants a ring.
#pragma once

#include "Room/ObjectLayer.h"

class HandDoorHand : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HandDoorHand.csb";

    static HandDoorHand* create() { return make<HandDoorHand>(); }
    bool init() override;
    using ObjectLayer::close;

private:
    void close();
};
