// The corner with the red scale, two mannequins, the oven and the chess board.
#pragma once

#include "Room/ObjectLayer.h"

class RedScaleView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "RedScaleView.csb";

    static RedScaleView* create() { return make<RedScaleView>(); }
    bool init() override;
    void loadLayer() override;
};
