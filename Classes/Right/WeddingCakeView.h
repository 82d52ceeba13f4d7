// The wedding cake and the bomb beside it.
#pragma once

#include "Room/ObjectLayer.h"

class WeddingCakeView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WeddingCakeView.csb";

    static WeddingCakeView* create() { return make<WeddingCakeView>(); }
    bool init() override;
    void loadLayer() override;
};
