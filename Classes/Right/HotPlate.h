// The hot plate, which bakes the dough into a key.
#pragma once

#include "Room/ObjectLayer.h"

class HotPlate : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HotPlate.csb";

    static HotPlate* create() { return make<HotPlate>(); }
    bool init() override;

private:
    void cook();
    void showLid(bool raised);
    /// As everywhere else, except that Korean players get the English text.
    const char* fullBarMessage() const override;
};
