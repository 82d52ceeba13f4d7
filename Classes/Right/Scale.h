// The blue scale. Its needle is the clue for the long needle of the bomb's clock.
#pragma once

#include "Room/ObjectLayer.h"

class Scale : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Scale.csb";
    static constexpr Color BLUE{0, 0, 255};

    static Scale* createWithColor(Color color) { return make<Scale>(&Scale::initWithColor, color); }
    /// The colour is not applied: the drawing is blue already.
    bool initWithColor(Color color);
    void loadLayer() override;
};
