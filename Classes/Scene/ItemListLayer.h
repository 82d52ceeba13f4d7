// The item bar.
#pragma once

#include "Common/BaseLayer.h"
#include "Data/ItemType.h"

class ItemListLayer : public BaseLayer {
public:
    void addItem(ItemType, bool) {}
    void removeItem(ItemType, bool) {}
    ItemType getCurrentItemType() const { return ItemType::None; }
    int getCurrentItemCount() const { return 0; }
    Vec2 getItemPosition(ItemType) const { return {}; }
    void loadTexture() {}
    void setVisible(ItemType, bool) {}
    void showItemViewLayer(ItemType) {}
};
