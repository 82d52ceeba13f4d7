/*
 * Writes a test's lists of conditions and items as the two CSV files that the game loads, with a
 * row for each id in the range.
 */
#include "Save.h"

#include <algorithm>

namespace {

template <class Id>
bool has(const std::vector<Id>& ids, int id) {
    return std::ranges::count(ids, Id(id)) > 0;
}

const char* cell(bool flag) { return flag ? ",1" : ",0"; }

}  // namespace

Save Save::inBearHunt() const {
    Save save = *this;
    // Both loops include their last id and rely on the enums being numbered without gaps.
    for (int id = int(ConditionType::GameCleared); id <= int(ConditionType::OvenOpened); ++id)
        save.complete.push_back(ConditionType(id));
    for (int id = int(ItemType::Bow); id <= int(ItemType::BombEgg); ++id) save.used.push_back(ItemType(id));
    return save;
}

std::map<std::string, std::string> Save::files() const {
    std::string conditions = "id,isComplate", items = "id,isGet,isUse";
    for (int id = int(ConditionType::TutorialShown); id <= int(ConditionType::HuntStickBoxOpened); ++id) {
        conditions += '\n' + std::to_string(id) + cell(id == int(ConditionType::TutorialShown) || has(complete, id));
    }
    for (int id = int(ItemType::Bow); id <= int(ItemType::BearAtSeesaw); ++id) {
        // A used item also counts as received: it ends in ",1,1", a held one in ",1,0" and any
        // other in ",0,0".
        items += '\n' + std::to_string(id) + cell(has(held, id) || has(used, id)) + cell(has(used, id));
    }
    return {{"Condition.csv", conditions}, {"Item.csv", items}};
}
