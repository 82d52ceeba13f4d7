// One fact about the player's progress, such as a solved lock.
#pragma once

#include "Constants/CsvConstants.h"
#include "Data/ConditionType.h"
#include "Data/Record.h"

// Wraps one row of the condition table and keeps no flag of its own, so a change made through one
// handle shows in every other handle on the same id. That id is also the number of the
// ConditionType.
class Condition : public Record {
public:
    static Condition* createWithId(const std::string& id) { return make<Condition>(&Condition::initWithId, id); }
    bool initWithId(const std::string& id) { return initWithRow(CsvConstants::FileName::CONDITION, id); }

    ConditionType getType() const { return ConditionType(getNumber()); }
    bool isComplate() const { return getFlag(CsvConstants::Keys::Condition::IS_COMPLATE); }
    void complate() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, true); }
    void reset() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, false); }
};
