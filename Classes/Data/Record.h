// A handle on one row of a progress table.
#pragma once

#include "Common/CsvData.h"

/// It keeps nothing but the id, so any number of records of one row agree. Saving is left to the caller.
class Record : public engine::Object {
public:
    /// Empty if there is no such cell.
    std::string getValue(const std::string& key) const { return table->getValue(id, key); }

protected:
    bool initWithRow(const std::string& fileName, const std::string& rowId);

    int getNumber() const;
    /// Anything but "0" is true, also a cell that is not there.
    bool getFlag(const std::string& key) const { return getValue(key) != "0"; }
    void setFlag(const std::string& key, bool value) { table->setValue(id, key, value ? "1" : "0"); }

private:
    std::string id;
    Ref<CsvData> table;
};
