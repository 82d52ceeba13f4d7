// The angel on the giraffe's head, who trades the toothbrush, or a bear, for cotton candy.
#pragma once

#include "Room/ObjectLayer.h"

class GiraffeAngel : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GiraffeAngel.csb";

    static GiraffeAngel* create() { return make<GiraffeAngel>(); }
    bool init() override;
    void loadLayer() override;

    static bool hasCandy();
};
