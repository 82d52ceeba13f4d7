// The memo pad.
#pragma once

#include "Common/BaseLayer.h"

class MemoLayer : public BaseLayer {
public:
    static MemoLayer* create() { return make<MemoLayer>(); }
    void show() {}
};
