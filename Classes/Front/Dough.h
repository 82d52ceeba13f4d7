// The dough on the table. Rolled out and then cut, it shows the bottom drawer's code.
#pragma once

#include "Room/ObjectLayer.h"

class Dough : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Dough.csb";

    static Dough* create() { return make<Dough>(); }
    bool init() override;
    void loadLayer() override;

private:
    void roll();
    void cut();
};
