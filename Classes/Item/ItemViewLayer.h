// The zoom: a pop-up that shows one item large. It is also where items are combined and opened.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"

class ItemViewLayer : public BaseLayer {
public:
    static constexpr float CLOSING_SECONDS = 0.2f;

    static ItemViewLayer* createWithItemType(ItemType id) {
        return make<ItemViewLayer>(&ItemViewLayer::initWithItemType, id);
    }
    ItemViewLayer();
    ~ItemViewLayer() override;
    bool initWithItemType(ItemType id);

    /// Flies into the item's slot and goes.
    void close();
    /// The item that it was opened with, whatever that has turned into since.
    ItemType getItemType() const { return itemType; }

private:
    static Widget* createItem(ItemType id);

    ItemType itemType = ItemType::None;
    Widget* item = nullptr;
    Widget* layer = nullptr;
};
