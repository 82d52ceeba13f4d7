// The way out. Walking through it ends the escape.
#pragma once

#include "Room/ObjectLayer.h"

class Door : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Door.csb";

    static Door* create() { return make<Door>(); }
    bool init() override;
    void loadLayer() override;

private:
    void setupDoor();
    void walkOut();
};
