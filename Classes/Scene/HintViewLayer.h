// The pop-up that shows a hint.
#pragma once

#include "Common/BaseLayer.h"
#include "Data/Hint.h"

class HintViewLayer : public BaseLayer {
public:
    static HintViewLayer* create(Hint*) { return make<HintViewLayer>(); }
};
