// The item bar: six slots and the menu button. One tap selects an item, and a second one zooms it.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"

class ItemViewLayer;

/// A slot's tag is the id of its item. Items stay where they were put, and a spent one leaves a gap.
class ItemListLayer : public BaseLayer {
public:
    static constexpr int slotCount = 6;

    static ItemListLayer* create() { return make<ItemListLayer>(); }
    bool init() override;

    /// Marks the item got, saves, and puts it into the first empty slot. `show` zooms it, unless a zoom is open.
    void addItem(ItemType id, bool show);
    /// Empties the item's slot, if it has one. `use` then marks it used and saves.
    void removeItem(ItemType id, bool use);
    void showItemViewLayer(ItemType id);
    /// For an item whose picture has changed, as the bow's does with each arrow.
    void loadTexture();
    using BaseLayer::setVisible;
    void setVisible(ItemType id, bool visible);

    /// The selected item.
    ItemType getCurrentItemType() const { return currentItemType; }
    int getCurrentItemCount() const;
    /// That of the menu button for an item without a slot.
    Vec2 getItemPosition(ItemType id) const;

private:
    static constexpr int NO_SLOT = -1;

    void setItems();
    void setupItemBtn(int index);
    void showButton(int index);
    void select(int index);
    void setPicture(int index, const std::string& file);
    ItemType itemIn(int index) const { return ItemType(itemButtons[index]->getTag()); }
    int slotOf(ItemType id) const;

    WeakRef<ItemViewLayer> currentView;
    Button* menuButton = nullptr;
    std::vector<Button*> itemButtons;
    std::vector<Widget*> itemImages;
    ItemType currentItemType = ItemType::None;
};
