// The picture of a zoomed item that reacts to taps, and may turn into another item.
#pragma once

#include "Common/EngineNames.h"
#include "Manager/ItemManager.h"

class ItemLayer : public ImageView {
public:
    static ItemLayer* create() { return make<ItemLayer>(); }
    bool init() override;
    bool initWithItemType(ItemType id);

    /// The item that the picture stands for now.
    ItemType getItemType() const { return itemType; }
    /// Adds a child that appears half a second later.
    void setRootNode(Node* node);

protected:
    virtual void tapped() {}

    /// Fades over to another picture while the input waits, and then runs `done`.
    void changeTexture(const std::string& fileName, std::function<void()> done);
    /// Fades over to what the item contains, and trades the one for the other. The picture then takes no more taps.
    void revealContents(ItemType contents);

    ItemType itemType = ItemType::None;
};
