// The biscuits of the bear hunt. Their chocolate chips give the order of the keys on the egg.
#pragma once

#include "Room/ObjectLayer.h"

class Cookie : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Cookie.csb";

    static Cookie* create() { return make<Cookie>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
