// The stand on which the phone wakes up. Once it stands there, a tap leads to its screen.
#pragma once

#include "Room/ObjectLayer.h"

class Phone : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Phone.csb";

    static Phone* create() { return make<Phone>(); }
    bool init() override;
    void loadLayer() override;

private:
    void addPhone();
};
