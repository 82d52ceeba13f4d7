// A card for the time, taps and hints that an escape took. The ending keeps it transparent.
#pragma once

#include "Common/BaseLayer.h"

class ResultLayer : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "ResultLayer.csb";

    static ResultLayer* create() { return make<ResultLayer>(); }
    bool init() override;

    bool claimsTouch(Vec2 /*location*/) const override { return false; }
};
