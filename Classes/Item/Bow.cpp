/*
 * A tap on the zoomed picture is resolved from two things, the item it stands for and the item
 * selected in the header. A matching bow and arrow are joined, whichever of the two is zoomed, and
 * an egg is broken open whatever is selected. Each path sets itemType to the result, so that the
 * next tap is judged by what the picture has become.
 */
#include "Item/Bow.h"

#include "Manager/CsvManager.h"
#include "Room/Staging.h"
#include "Room/Story.h"

namespace {

bool isHuntBow(ItemType id) { return id == ItemType::HuntBow || id == ItemType::HuntLoadedBow; }

bool isSingleArrow(ItemType id) {
    return id == ItemType::HuntBlueScaleArrow || id == ItemType::HuntRedScaleArrow || id == ItemType::HuntFirstArrow;
}

/// Nothing for an item that is no egg.
ItemType contentsOf(ItemType egg) {
    switch (egg) {
        case ItemType::DragonEgg: return ItemType::Arrows;
        case ItemType::BombEgg: return ItemType::Dial;
        case ItemType::HuntDragonEgg: return ItemType::HuntHoney;
        default: return ItemType::None;
    }
}

}  // namespace

// Has to cover each item that tapped() can act on, since the zoom uses it to choose this class
// over a plain picture.
bool Bow::standsFor(ItemType id) {
    return id == ItemType::Bow || id == ItemType::Arrows || id == ItemType::LoadedBow || isHuntBow(id) ||
           isSingleArrow(id) || contentsOf(id) != ItemType::None;
}

void Bow::tapped() {
    const ItemType held = heldItem();
    if ((itemType == ItemType::Bow && held == ItemType::Arrows) ||
        (itemType == ItemType::Arrows && held == ItemType::Bow)) {
        createItem();
    } else if (canAdd()) {
        addArrow();
    } else if (contentsOf(itemType) != ItemType::None) {
        breakChoco();
    }
}

void Bow::createItem() {
    // Set before the fade, so the picture already counts as the loaded bow and this pair cannot
    // match again.
    itemType = ItemType::LoadedBow;
    changeTexture(ItemManager::fileName::BOW_AND_ARROW2, [] {
        // Both changes go into one save, so that the bow is not stored as spent without the loaded
        // bow being there.
        CsvManager::getInstance()->saveTogether([] {
            spend(ItemType::Bow);
            trade(ItemType::Arrows, ItemType::LoadedBow);
        });
    });
}

bool Bow::canAdd() const {
    const ItemType held = heldItem();
    return (isHuntBow(itemType) && isSingleArrow(held)) || (isSingleArrow(itemType) && isHuntBow(held));
}

void Bow::addArrow() {
    // Must be read before itemType is overwritten below. With HuntBow zoomed and HuntRedScaleArrow
    // selected it is the selected item; the other way round it is the zoomed one.
    const ItemType arrow = isHuntBow(itemType) ? heldItem() : itemType;
    itemType = ItemType::HuntLoadedBow;
    CsvManager::getInstance()->saveTogether([arrow] {
        spend(arrow);
        // The first arrow trades the empty bow for the loaded one. For later arrows the loaded bow
        // is already there, so they are merely spent.
        if (!isGot(ItemType::HuntLoadedBow)) trade(ItemType::HuntBow, ItemType::HuntLoadedBow);
    });
    changeTexture(ItemManager::getInstance()->getItemFileName(itemType),
                  [] { ItemManager::getInstance()->loadTexture(); });
}

void Bow::breakChoco() {
    playEffect(Sound::DOOR_CLOSE_LIGHT);
    // Covers the whole change: half a second of broken shell, then two fades of half a second, 1.5
    // seconds in all. Without it a second tap could break the egg again before the fade starts.
    ignoreInput(2);
    setTexture(ItemManager::fileName::CHOCO_EGG_OPEN);
    run(after(0.5f, [this] { revealContents(contentsOf(itemType)); }));
}
