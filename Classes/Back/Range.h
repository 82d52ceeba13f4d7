// The oven, with the flower behind its glass.
#pragma once

#include "Room/LockedBox.h"

class Range : public LockedBox {
public:
    static constexpr auto LAYER_NAME = "Range.csb";

    static Range* create() { return make<Range>(); }
    bool init() override;
    void loadLayer() override;
};
