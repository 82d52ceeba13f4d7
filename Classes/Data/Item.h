// What has become of one item: not found yet, in the item bar, or spent.
#pragma once

#include "Constants/CsvConstants.h"
#include "Data/ItemType.h"
#include "Data/Record.h"

class Item : public Record {
public:
    static Item* createWithId(const std::string& id) { return make<Item>(&Item::initWithId, id); }
    bool initWithId(const std::string& id) { return initWithRow(CsvConstants::FileName::ITEM, id); }

    int getItemId() const { return getNumber(); }
    ItemType getType() const { return ItemType(getNumber()); }
    /// Stays true once the item is spent.
    bool isGet() const { return getFlag(CsvConstants::Keys::Item::IS_GET); }
    bool isUse() const { return getFlag(CsvConstants::Keys::Item::IS_USE); }

    void obtainItem() { setFlag(CsvConstants::Keys::Item::IS_GET, true); }
    void use() { setFlag(CsvConstants::Keys::Item::IS_USE, true); }
    void reset() {
        setFlag(CsvConstants::Keys::Item::IS_USE, false);
        setFlag(CsvConstants::Keys::Item::IS_GET, false);
    }
};
