// The pages that teach the controls.
#pragma once

#include "Common/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static TutorialLayer* create() { return make<TutorialLayer>(); }
};
