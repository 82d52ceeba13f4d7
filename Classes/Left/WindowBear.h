// The bear that drifts past the open window in a balloon's basket: one of the hunt's three targets.
#pragma once

#include "Room/Target.h"

class WindowBear : public Target {
public:
    static constexpr auto LAYER_NAME = "WindowBear.csb";

    static WindowBear* create() { return make<WindowBear>(); }
    bool init() override;
    using Target::close;

private:
    void close();
};
