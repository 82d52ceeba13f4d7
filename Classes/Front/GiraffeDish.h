// The giraffe's dish, which wants an apple.
#pragma once

#include "Room/ObjectLayer.h"

class GiraffeDish : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GiraffeDish.csb";

    static GiraffeDish* create() { return make<GiraffeDish>(); }
    bool init() override;
    void loadLayer() override;
};
