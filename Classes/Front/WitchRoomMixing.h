// The witch at her pot, who trades the broom, or cotton candy, for a cane. Four charms hop in the order of the
// exit door's keys.
#pragma once

#include "Room/ObjectLayer.h"

class WitchRoomMixing : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WitchRoomMixing.csb";

    static WitchRoomMixing* create() { return make<WitchRoomMixing>(); }
    bool init() override;
    void loadLayer() override;

private:
    void showCane();
    void startHopping();

    ItemType handedOver = ItemType::None;
};
