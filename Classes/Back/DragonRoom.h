// The cave behind the hand's door: the dragon, a suitcase, and the red box's clue in each scenario.
#pragma once

#include "Room/ObjectLayer.h"

class DragonRoom : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "DragonRoom.csb";

    static DragonRoom* create() { return make<DragonRoom>(); }
    bool init() override;
    void loadLayer() override;
};
