// The pipe to the witch's pot. The umbrella pumps the water, which gets through only if both leaks are plugged.
#pragma once

#include "Room/ObjectLayer.h"

class Pipe : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Pipe.csb";

    static Pipe* create() { return make<Pipe>(); }
    bool init() override;
    void loadLayer() override;

private:
    void action();
};
