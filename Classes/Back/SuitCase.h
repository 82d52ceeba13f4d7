// The locked suitcase in the dragon's room, which holds the phone.
#pragma once

#include "Room/ObjectLayer.h"

class SuitCase : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SuitCase.csb";

    static SuitCase* create() { return make<SuitCase>(); }
    bool init() override;
    void loadLayer() override;

private:
    void open();
};
