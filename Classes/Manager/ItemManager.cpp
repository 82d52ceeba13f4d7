/*
 * Holds one record per item, and answers from them what the player has, which picture to show and
 * whether the bow can shoot. Calls about the bar look up the running game scene's `ItemListLayer`
 * each time and pass the work on to it, so no pointer to a bar is kept that could outlive its
 * scene. The number of arrows in the hunting bow is not stored but derived from item and condition
 * records, so it follows whatever changes those.
 */
#include "Manager/ItemManager.h"

#include "Manager/CsvManager.h"
#include "NativeLauncher.h"
#include "Room/Story.h"
#include "Scene/GameScene.h"
#include "Scene/ItemListLayer.h"

bool ItemManager::init() {
    items = CsvManager::getInstance()->createRecords<Item>(CsvConstants::FileName::ITEM);
    return true;
}

// The position in the table stands for the id: `Bow` is at 0, and the next id at 1. The rows must
// therefore follow the enum without gaps. An id outside the table, such as one below `Bow`, makes
// `at` throw.
Item* ItemManager::getItem(ItemType id) const { return items.at(int(id) - int(ItemType::Bow)); }

std::string ItemManager::getItemFileName(ItemType id) const {
    using enum ItemType;
    // clang-format off
    switch (id) {
        case None: return "";
        case Bow: case HuntBow: return fileName::BOW;
        case Arrows: return fileName::ARROW2;
        case HuntFirstArrow: case HuntBlueScaleArrow: case HuntRedScaleArrow: return fileName::ARROW1;
        case LoadedBow:
            // Either shot in this pair of conditions leaves the picture with one arrow. Until then
            // it shows two.
            return isComplete(ConditionType::HatGiraffeShot) || isComplete(ConditionType::BalloonShot)
                       ? fileName::BOW_AND_ARROW1 : fileName::BOW_AND_ARROW2;
        // The hunting bow cannot have a fixed picture, as its arrows are loaded and shot one by
        // one.
        case HuntLoadedBow: return getHuntBowPicture();
        case CottonCandy: case HuntCottonCandy: return fileName::COTTON_CANDY;
        case Toothbrush: return fileName::TOOTHBRUSH;
        case Mould: return fileName::MOLD;
        case Cookie: return fileName::OREO;
        case Honey: case HuntHoney: return fileName::HONEY;
        case Rod: return fileName::ROD;
        case Umbrella: case HuntUmbrella: return fileName::UMBRELLA;
        case Screwdriver: case HuntScrewdriver: return fileName::DRIVER;
        case Cane: case HuntCane: return fileName::CANE;
        case Cheese: return fileName::CHEESE;
        case Ring: return fileName::RING;
        case Dough: return fileName::DOUGH;
        case Flower: case HuntFlower: return fileName::FLOWER;
        case Nipper: return fileName::NIPPER;
        case MagicStone: case HuntMagicStone: return fileName::MAGIC_STONE;
        case Key: return fileName::KEY;
        case Dial: return fileName::DIAL;
        case Phone: return fileName::PHONE;
        case Apple: case HuntApple: return fileName::APPLE;
        case Capsule: return fileName::CAPSULE;
        case Glue: return fileName::BOND;
        case Broom: return fileName::BROOM;
        case DragonEgg: case BombEgg: case HuntDragonEgg: return fileName::CHOCO_EGG;
        // A new item type without a case of its own ends up here and shows the bonus picture.
        default: return fileName::BONUS;
    }
    // clang-format on
}

const char* ItemManager::getHuntBowPicture() const {
    switch (countLoadedArrows()) {
        case 1: return fileName::BOW_AND_ARROW1;
        case 2: return fileName::BOW_AND_ARROW2;
        case 3: return fileName::BOW_AND_ARROW3;
        // With no arrow left, or a count outside 1 to 3, the bow is shown empty.
        default: return fileName::BOW;
    }
}

int ItemManager::getShootCount() const {
    // Each target that has been hit adds one. The bear has no condition here: having obtained
    // `BearAtWindow` is what counts as its shot.
    return getItem(ItemType::BearAtWindow)->isGet() + isComplete(ConditionType::HuntHatGiraffeShot) +
           isComplete(ConditionType::HuntBalloonShot);
}

// Loading an arrow spends it.
int ItemManager::countLoadedArrows() const {
    // Arrows loaded less arrows shot. With the first and the blue arrow used and only the giraffe
    // shot, that is 2 - 1 = 1, and the picture is that with one arrow.
    return getItem(ItemType::HuntFirstArrow)->isUse() + getItem(ItemType::HuntBlueScaleArrow)->isUse() +
           getItem(ItemType::HuntRedScaleArrow)->isUse() - getShootCount();
}

bool ItemManager::canShoot() const {
    const int arrows = countLoadedArrows();
    Log::debug("canShoot = %d", arrows);
    // Arrows in the bow are not enough, since the player must also have it selected in the bar.
    return arrows > 0 && getCurrentItemType() == ItemType::HuntLoadedBow;
}

// Null outside the game scene. The methods below test for it, and give `None`, 0 or an empty
// position where they have to answer.
ItemListLayer* ItemManager::getItemListLayer() const {
    GameScene* scene = GameScene::running();
    return scene ? scene->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType id) {
    if (ItemListLayer* bar = getItemListLayer()) {
        bar->addItem(id, true);
        // Inside the test, so that the device does not vibrate for an item that no bar received.
        NativeLauncher::vibration();
    }
}

void ItemManager::removeItem(ItemType id) {
    if (ItemListLayer* bar = getItemListLayer()) bar->removeItem(id, true);
}

void ItemManager::removeForItemListLayer(ItemType id) {
    // The flag is the only difference from `removeItem`: true spends the item, false just clears
    // its slot.
    if (ItemListLayer* bar = getItemListLayer()) bar->removeItem(id, false);
}

ItemType ItemManager::getCurrentItemType() const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getCurrentItemType() : ItemType::None;
}

int ItemManager::getCurrentItemCount() const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

Vec2 ItemManager::getItemPosition(ItemType id) const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getItemPosition(id) : Vec2();
}

void ItemManager::loadTexture() {
    if (ItemListLayer* bar = getItemListLayer()) bar->loadTexture();
}

void ItemManager::setVisible(ItemType id, bool visible) {
    if (ItemListLayer* bar = getItemListLayer()) bar->setVisible(id, visible);
}

void ItemManager::showItemViewLayer(ItemType id) {
    if (ItemListLayer* bar = getItemListLayer()) bar->showItemViewLayer(id);
}
