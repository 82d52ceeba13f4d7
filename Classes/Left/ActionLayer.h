// The cut-scene after the balloon is shot: its rider falls on the seesaw, which throws the dynamite at the wedding
// cake.
#pragma once

#include "Room/ObjectLayer.h"

class ActionLayer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "ActionLayer.csb";

    static ActionLayer* create() { return make<ActionLayer>(); }
    bool init() override;
    using ObjectLayer::close;

private:
    void close();
};
