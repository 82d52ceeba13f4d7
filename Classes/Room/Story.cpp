/*
 * Answers the views' questions about progress and items from the two managers, and passes their
 * changes on. Nothing is cached here, so each answer reflects the tables at the time of the call.
 */
#include "Room/Story.h"

#include "Manager/CsvManager.h"
#include "Scene/BonusListLayer.h"
#include "Scene/GameScene.h"

bool isComplete(ConditionType condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

void complete(ConditionType condition) { ProgressManager::getInstance()->complateCondition(condition); }

bool isGot(ItemType item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

bool isUsed(ItemType item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

ItemType heldItem() { return ItemManager::getInstance()->getCurrentItemType(); }

void spend(ItemType item) { ItemManager::getInstance()->removeItem(item); }

void give(ItemType reward) {
    // Bears are booked by the counter in the game scene instead of the bar, so handing one over
    // needs a running game scene.
    if (!isBear(reward)) {
        ItemManager::getInstance()->addItem(reward);
    } else if (GameScene* scene = GameScene::running()) {
        scene->getBonusListLayer()->addGinger(reward);
    }
}

void trade(ItemType spent, ItemType reward) {
    CsvManager::getInstance()->saveTogether([=] {
        spend(spent);
        give(reward);
    });
}

bool isBearHunt() { return isComplete(ConditionType::GameCleared); }
