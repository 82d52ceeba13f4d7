// The board on the table. Laying the cookie on it turns the discs into the capsule machine's code.
#pragma once

#include "Room/ObjectLayer.h"

class Othello : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Othello.csb";

    static Othello* create() { return make<Othello>(); }
    bool init() override;
    void loadLayer() override;
};
