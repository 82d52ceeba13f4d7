// The hollow that the blast leaves in the wedding cake, with the apple or, in the bear hunt, a box of toy dynamite.
#pragma once

#include "Room/ObjectLayer.h"

class WeddingCake : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WeddingCake.csb";

    static WeddingCake* create() { return make<WeddingCake>(); }
    bool init() override;
    void loadLayer() override;
};
