// The flamingo's heart, which the glue mends. Her joy plugs one of the pipe's leaks.
#pragma once

#include "Room/ObjectLayer.h"

class BrokenHeart : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BrokenHeart.csb";

    static BrokenHeart* create() { return make<BrokenHeart>(); }
    bool init() override;
    using ObjectLayer::close;

private:
    void close() { run(after(0.5f, closeTopView)); }
};
