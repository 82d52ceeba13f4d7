// The zoomed capsule. One tap opens it, and a second one takes out the cheese.
#pragma once

#include "Item/ItemLayer.h"

class Capsule : public ItemLayer {
public:
    static Capsule* createWithItemType(ItemType id) { return make<Capsule>(&Capsule::initWithItemType, id); }

private:
    void tapped() override;
};
