// The zoomed bow or arrows, which a tap joins with the selected item; or a chocolate egg, which a tap breaks.
#pragma once

#include "Item/ItemLayer.h"

class Bow : public ItemLayer {
public:
    static Bow* createWithItemType(ItemType id) { return make<Bow>(&Bow::initWithItemType, id); }
    static bool standsFor(ItemType id);

private:
    void tapped() override;

    /// Joins the first bow with its two arrows.
    void createItem();
    /// Whether one of the zoomed and the selected item is the hunt's bow, and the other an arrow.
    bool canAdd() const;
    void addArrow();
    void breakChoco();
};
