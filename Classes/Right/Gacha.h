// The capsule machine. It drops its capsule when its nine cells show the right pattern.
#pragma once

#include "Room/ObjectLayer.h"

class Gacha : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Gacha.csb";

    static Gacha* create() { return make<Gacha>(); }
    bool init() override;
    void loadLayer() override;

private:
    void open();
};
