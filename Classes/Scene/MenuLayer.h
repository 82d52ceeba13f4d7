// The menu of the play screen.
#pragma once

#include "Common/BaseLayer.h"

class MenuLayer : public BaseLayer {
public:
    static MenuLayer* create() { return make<MenuLayer>(); }
};
