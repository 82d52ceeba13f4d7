// The hot plate, which bakes the dough into a key.
#pragma once

#include "Room/ObjectLayer.h"

class HotPlate : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HotPlate.csb";

    static HotPlate* create() { return make<HotPlate>(); }
    bool init() override;

    /// Baked, until it is taken.
    static bool holdsKey() { return isUsed(ItemType::Dough) && !isGot(ItemType::Key); }
    /// The hot plate as the corner and the wall show it, in `holder`: the wish for dough until it has gone in, and
    /// then the key in the mould.
    static void showFromAfar(Node* holder);

private:
    void cook();
    void showLid(bool raised);
    /// As everywhere else, except that Korean players get the English text.
    const char* fullBarMessage() const override;
};
