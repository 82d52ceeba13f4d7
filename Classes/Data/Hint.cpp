/*
 * Works out whether a hint has become needless from the saved state of the items, conditions and
 * hints it lists, and prepares its text for display. The id cell and the key cell hold parallel
 * lists, matched by position.
 */
#include "Data/Hint.h"

#include "Data/Condition.h"
#include "Data/Item.h"
#include "Quorin/Common.h"

namespace {

constexpr int LOWEST_CONDITION_ID = 2000, LOWEST_HINT_ID = 3000;

// The id's range picks the table: 3001 is a hint, 2005 a condition, 1003 an item. The key matters
// for items alone. A listed hint counts once it has been read, not when it is passed.
bool holds(int number, const std::string& key) {
    const std::string id = std::to_string(number);
    if (number >= LOWEST_HINT_ID) return Hint::createWithId(id)->isOpen();
    if (number >= LOWEST_CONDITION_ID) return Condition::createWithId(id)->isComplate();
    const Item* item = Item::createWithId(id);
    return key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
}

}  // namespace

std::string Hint::getDisplayText() const {
    std::string text = getHintText();
    if (const size_t star = text.find('*'); star != text.npos) text[star] = ',';
    return text;
}

std::vector<std::string> Hint::getConditionIds() const {
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_KEY));
}

bool Hint::isPassed() const {
    const std::vector<std::string> ids = getConditionIds();
    std::vector<std::string> keys = getConditionKeys();
    // Pads a shorter key list, so that keys[i] exists for each id.
    keys.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        if (holds(Quorin::Common::stoi(ids[i]), keys[i])) return true;
    }
    return false;
}
