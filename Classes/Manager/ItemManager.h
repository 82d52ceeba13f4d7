// What the player carries: the state and picture of every item, and the views' way to the item bar.
#pragma once

#include "Constants/ItemPictures.h"
#include "Data/Item.h"

class ItemListLayer;

class ItemManager : public engine::Object {
public:
    using ItemType = ::ItemType;
    using fileName = ItemPictures;

    static ItemManager* getInstance() { return director().instance<ItemManager>(); }
    bool init() override;

    Item* getItem(ItemType id) const;
    /// In the order of their ids.
    const std::vector<Ref<Item>>& getItems() const { return items; }
    /// The large picture. That of a bow shows the arrows left in it.
    std::string getItemFileName(ItemType id) const;

    // The item bar. Outside the game scene there is none, and these do nothing.

    ItemListLayer* getItemListLayer() const;
    /// Gives the item to the player, shows it and saves.
    void addItem(ItemType id);
    /// Spends the item, if the bar holds it, and saves.
    void removeItem(ItemType id);
    /// Empties the item's slot without spending it.
    void removeForItemListLayer(ItemType id);
    /// The selected one.
    ItemType getCurrentItemType() const;
    int getCurrentItemCount() const;
    Vec2 getItemPosition(ItemType id) const;
    /// To be called when the picture of an item has changed.
    void loadTexture();
    void setVisible(ItemType id, bool visible);
    void showItemViewLayer(ItemType id);

    // The bow of the bear hunt.

    int getShootCount() const;
    /// Whether the bow is selected and has an arrow in it.
    bool canShoot() const;

private:
    int countLoadedArrows() const;
    const char* getHuntBowPicture() const;

    std::vector<Ref<Item>> items;
};
