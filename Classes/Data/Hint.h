// One hint in the player's language, with the states that make it needless.
#pragma once

#include "Constants/CsvConstants.h"
#include "Data/Record.h"

class Hint : public Record {
public:
    static Hint* createWithId(const std::string& id) { return make<Hint>(&Hint::initWithId, id); }
    bool initWithId(const std::string& id) { return initWithRow(CsvConstants::FileName::HINT, id); }

    int getHintId() const { return getNumber(); }
    /// As it stands in the table.
    std::string getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }
    /// As the player reads it: a cell cannot hold a comma, so the first "*" stands for one.
    std::string getDisplayText() const;

    /// Ids of items, conditions and other hints.
    std::vector<std::string> getConditionIds() const;
    /// One for each id. "isGet" asks whether an item is picked up, and anything else whether it is spent.
    std::vector<std::string> getConditionKeys() const;
    /// Whether any one of the listed states holds.
    bool isPassed() const;

    /// Whether the player has read it.
    bool isOpen() const { return getFlag(CsvConstants::Keys::Hint::IS_OPEN); }
    void releaseHint() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, true); }
    void reset() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, false); }
};
