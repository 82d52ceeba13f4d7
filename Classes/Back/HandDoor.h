// The door with a hand held out of it. For a ring, the hand lets the player into the dragon's room.
#pragma once

#include "Room/ObjectLayer.h"

class HandDoor : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HandDoor.csb";

    static HandDoor* create() { return make<HandDoor>(); }
    bool init() override;
    void loadLayer() override;

private:
    void open();
};
