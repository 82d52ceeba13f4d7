// The corner with the capsule machine, the hot plate and the stick box.
#pragma once

#include "Room/ObjectLayer.h"

class GachaView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GachaView.csb";

    static GachaView* create() { return make<GachaView>(); }
    bool init() override;
    void loadLayer() override;
};
