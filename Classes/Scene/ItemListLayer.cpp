/*
 * Keeps the item bar in step with the item manager, using the tags of the slot buttons as the
 * record of what lies where. init() empties the slots and then refills them through addItem(), the
 * same way that a newly found item takes. A tap goes through showButton(), which selects, zooms or
 * swaps the zoom, depending on the current selection and the open view. The selection is kept by
 * item id and not by slot.
 */
#include "Scene/ItemListLayer.h"

#include <algorithm>

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Item/ItemViewLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Room/Staging.h"
#include "Scene/MenuLayer.h"

namespace {

namespace Names = Constants::ItemListLayer;

constexpr uint8_t SELECTED = 255, NOT_SELECTED = 64;

std::string slotPicture(ItemType id) { return ItemManager::getInstance()->getItemFileName(id) + ".png"; }

}  // namespace

bool ItemListLayer::init() {
    if (!BaseLayer::init()) return false;
    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    Node* bar = layout->child(Names::ITEMLIST);
    setContentSize(bar->getContentSize());

    for (int index = 0; index < slotCount; ++index) {
        // The layout counts its slots from 1, so index 0 is ITEM(1).
        Button* slot = itemButtons.emplace_back(bar->child<Button>(Names::ITEM(index + 1)));
        // An empty slot is found by this tag, so it must be set before setItems() looks for room.
        slot->setTag(int(ItemType::None));
        itemImages.emplace_back(slot->child<Widget>(Names::IMAGE))->setOpacity(NOT_SELECTED);
        setupItemBtn(index);
    }
    menuButton = bar->child<Button>(Names::MENU);
    setWidgetEvent(menuButton, [] { SceneManager::getInstance()->currentScene->addChild(MenuLayer::create()); });
    setItems();
    return true;
}

void ItemListLayer::setItems() {
    for (Item* item : ItemManager::getInstance()->getItems()) {
        const ItemType id = item->getType();
        // Bears never go into a slot here, and a used item does not come back.
        if (isBear(id) || !item->isGet() || item->isUse()) continue;
        Log::debug("%d", int(id));
        // Passing false keeps the zoom and the sound away while the bar is being refilled.
        addItem(id, false);
    }
}

void ItemListLayer::addItem(ItemType id, bool show) {
    // The item is recorded and saved before a slot is sought, so it counts as got even if the bar
    // is full.
    ItemManager::getInstance()->getItem(id)->obtainItem();
    CsvManager::getInstance()->saveAll();

    // The first gap from the left is taken: with slots 0 and 2 filled, the new item goes into slot
    // 1. An item that already has a slot does not get a second one.
    const int index = slotOf(ItemType::None);
    if (index == NO_SLOT || slotOf(id) != NO_SLOT) return;
    itemButtons[index]->setTag(int(id));
    itemButtons[index]->setOpacity(255);
    itemImages[index]->setOpacity(NOT_SELECTED);
    setPicture(index, slotPicture(id));
    if (show && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(id);
        playEffect(Sound::ITEM_GET);
    }
}

void ItemListLayer::removeItem(ItemType id, bool use) {
    // Deselecting comes first because select() sets the opacity of each button to 255, which would
    // undo the 0 given to the emptied slot below.
    if (currentItemType == id) select(NO_SLOT);
    const int index = slotOf(id);
    // None needs its own test, since slotOf() would find an empty slot for it. An item without a
    // slot is not marked used here either.
    if (id == ItemType::None || index == NO_SLOT) return;
    itemButtons[index]->setTag(int(ItemType::None));
    itemButtons[index]->setOpacity(0);
    setPicture(index, Constants::ImageFileName::CLEAR);
    if (!use) return;
    ItemManager::getInstance()->getItem(id)->use();
    CsvManager::getInstance()->saveAll();
}

void ItemListLayer::setupItemBtn(int index) {
    // A finger that slides off a small slot still meant it.
    itemButtons[index]->setTouchHandler([this, index](TouchPhase phase) {
        const bool lifted = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
        if (lifted && itemIn(index) != ItemType::None) showButton(index);
    });
}

void ItemListLayer::showButton(int index) {
    const ItemType id = itemIn(index);
    // The first tap on an item only selects it. A tap on the selected item zooms it, or replaces
    // the bar's own zoom if that shows another item.
    if (id != currentItemType) {
        select(index);
        playEffect(Sound::YES_BTN, 0.5f);
    } else if (!GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(id);
    } else if (currentView && currentView->getItemType() != id) {
        // A bear's zoom is not the bar's own, and stays until the player closes it.
        blockInput(0.5f);
        currentView->close();
        // The new zoom waits until the old one has finished closing, and input is blocked
        // meanwhile so that no second tap starts another swap.
        run(after(ItemViewLayer::CLOSING_SECONDS, [this, id] { showItemViewLayer(id); }));
    }
}

// NO_SLOT is -1 and equals no index, so it clears each mark and leaves None selected.
void ItemListLayer::select(int index) {
    for (int i = 0; i < slotCount; ++i) {
        itemButtons[i]->setOpacity(255);
        itemImages[i]->setOpacity(i == index ? SELECTED : NOT_SELECTED);
        itemButtons[i]->child(ObjectName::FRAME)->setVisible(i == index);
    }
    currentItemType = index == NO_SLOT ? ItemType::None : itemIn(index);
}

void ItemListLayer::showItemViewLayer(ItemType id) {
    currentView = ItemViewLayer::createWithItemType(id);
    SceneManager::getInstance()->currentScene->addChild(currentView);
}

void ItemListLayer::loadTexture() {
    for (int index = 0; index < slotCount; ++index) {
        if (itemIn(index) != ItemType::None) setPicture(index, slotPicture(itemIn(index)));
    }
}

void ItemListLayer::setPicture(int index, const std::string& file) {
    itemImages[index]->setTexture(file);
    // A second, faint copy lies below, or an item that is not selected would be hard to make out.
    itemButtons[index]->child<Widget>(ObjectName::ITEM)->setTexture(file);
}

void ItemListLayer::setVisible(ItemType id, bool visible) {
    if (const int index = slotOf(id); index != NO_SLOT) itemButtons[index]->setVisible(visible);
    // The selection is dropped when the item is shown as well as when it is hidden.
    if (id == currentItemType) select(NO_SLOT);
}

int ItemListLayer::getCurrentItemCount() const {
    return int(std::ranges::count_if(itemButtons, [](Button* slot) { return slot->getTag() != int(ItemType::None); }));
}

Vec2 ItemListLayer::getItemPosition(ItemType id) const {
    const int index = slotOf(id);
    return (index == NO_SLOT ? menuButton : itemButtons[index])->getPosition();
}

// For None this gives the first empty slot, and NO_SLOT when the bar is full.
int ItemListLayer::slotOf(ItemType id) const {
    for (int index = 0; index < slotCount; ++index) {
        if (itemIn(index) == id) return index;
    }
    return NO_SLOT;
}
