// The white bear and its car. For honey in its pot it gives the dough, and in the hunt a bear.
#pragma once

#include "Room/ObjectLayer.h"

class WhiteBear : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WhiteBear.csb";

    static WhiteBear* create() { return make<WhiteBear>(); }
    bool init() override;
    void loadLayer() override;

private:
    void pour(ItemType honey);
};
