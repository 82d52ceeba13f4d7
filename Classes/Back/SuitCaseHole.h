// The suitcase's keyhole.
#pragma once

#include "Room/ObjectLayer.h"

class SuitCaseHole : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SuitCaseHole.csb";

    static SuitCaseHole* create() { return make<SuitCaseHole>(); }
    bool init() override;
    using ObjectLayer::close;

private:
    // Spends the key and closes the view about five seconds later, with the pictures shown
    // meanwhile.
    void turnKey();
    void close();
};
