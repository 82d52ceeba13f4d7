// The witch at her pot, who trades the broom, or cotton candy, for a cane. Four charms sit before her pot in the
// order of the exit door's keys, and hop in that order.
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
