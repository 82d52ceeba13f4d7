/*
 * Reads progress from condition, hint and item records, and resets them for a new game or for the
 * hunt. Conditions are kept for the manager's lifetime and items belong to `ItemManager`, while
 * hint records are made anew from their table for each use. Changes are made to the records first
 * and then saved together with one `saveAll`.
 */
#include "Manager/ProgressManager.h"

#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Room/LockResets.h"
#include "Scene/HintViewLayer.h"

using namespace CsvConstants;

namespace {

constexpr int HINT_Z_ORDER = 120;
constexpr std::array HUNT_STARTING_ITEMS = {ItemType::HuntFirstArrow, ItemType::HuntApple, ItemType::HuntScrewdriver};

std::vector<Ref<Hint>> allHints() { return CsvManager::getInstance()->createRecords<Hint>(FileName::HINT); }

}  // namespace

bool ProgressManager::init() {
    conditions = CsvManager::getInstance()->createRecords<Condition>(FileName::CONDITION);
    return true;
}

Condition* ProgressManager::getCondition(ConditionType id) const {
    // Rows must follow the enum from `TutorialShown`, which is at 0. An id outside the table makes
    // `at` throw.
    return conditions.at(int(id) - int(ConditionType::TutorialShown));
}

void ProgressManager::complateCondition(ConditionType id) {
    getCondition(id)->complate();
    CsvManager::getInstance()->saveAll();
}

Hint* ProgressManager::getHint() const {
    Hint* current = nullptr;
    for (Hint* hint : allHints()) {
        current = hint;
        // If hints 1 and 2 are passed and 3 is not, the loop stops at 3. If all are passed it runs
        // out, and the last one stays.
        if (!hint->isPassed()) break;
    }
    return current;
}

void ProgressManager::provideIncentive() {
    Hint* hint = getHint();
    if (!hint) return;
    hint->releaseHint();
    SceneManager::getInstance()->currentScene->addChild(HintViewLayer::create(hint), HINT_Z_ORDER);
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData() {
    fusumaValues = DEFAULT_FUSUMA_VALUES;
    resetLocksForNewGame();
    DataManager::getInstance()->saveTime(0);
    DataManager::getInstance()->saveTouchCount(0);

    for (Hint* hint : allHints()) hint->reset();
    for (Item* item : ItemManager::getInstance()->getItems()) item->reset();
    for (Condition* condition : conditions) condition->reset();

    CsvManager* tables = CsvManager::getInstance();
    tables->saveAll();
    for (const char* name : {FileName::HINT, FileName::ITEM, FileName::CONDITION}) tables->getCsvData(name)->output();
}

void ProgressManager::resetGingerBread() {
    fusumaValues = DEFAULT_FUSUMA_VALUES;
    resetLocksForBearHunt();

    for (Condition* condition : conditions) {
        // Conditions and items from outside the hunt are left alone, so the story so far is kept.
        if (belongsToHunt(condition->getType())) condition->reset();
    }
    for (Item* item : ItemManager::getInstance()->getItems()) {
        if (belongsToHunt(item->getType())) item->reset();
    }
    // Must follow the reset above, which would otherwise take these items away again.
    for (ItemType id : HUNT_STARTING_ITEMS) ItemManager::getInstance()->getItem(id)->obtainItem();
    CsvManager::getInstance()->saveAll();
}

std::string ProgressManager::getFusumaFileName(int type) const {
    // The stored value already includes the type's hundreds: pattern 3 for type 2 is 203, giving
    // "fusuma203.png". A type other than 1 or 2 makes `at` throw.
    const std::string name = "fusuma" + std::to_string(fusumaValues.at(type - 1)) + ".png";
    Log::debug("%s", name.c_str());
    return name;
}
