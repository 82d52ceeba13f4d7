// The spilt paint, which draws the phone's pattern. In the bear hunt a sheet with the stick box's colours covers it.
#pragma once

#include "Room/ObjectLayer.h"

class PaintCan : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PaintCan.csb";

    static PaintCan* create() { return make<PaintCan>(); }
    bool init() override { return initCloseUp(LAYER_NAME) && show(); }
    void loadLayer() override { widget(ObjectName::ESCAPE)->setVisible(isBearHunt()); }
};
