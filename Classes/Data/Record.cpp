/*
 * Ties a record to its table and row id. The row itself is not looked up here, so initWithRow
 * succeeds whatever the id.
 */
#include "Data/Record.h"

#include "Manager/CsvManager.h"
#include "Quorin/Common.h"

bool Record::initWithRow(const std::string& fileName, const std::string& rowId) {
    id = rowId;
    table = CsvManager::getInstance()->getCsvData(fileName);
    return true;
}

int Record::getNumber() const { return Quorin::Common::stoi(id); }
