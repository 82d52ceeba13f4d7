/*
 * Keeps a table of text cells in memory, with column names in `keys` and the rest in `rows`.
 * Loading takes the saved copy if there is one and the packaged file otherwise; lookups go by the
 * ID in a row's first cell. Setters and removals change memory only, and saveAsOne writes the
 * changed tables out together. It knows what has changed by comparing with `savedBytes`, the text
 * last read from or written to storage.
 */
#include "Common/CsvData.h"

#include <algorithm>

#include "Engine/Files.h"
#include "Quorin/Common.h"

using Quorin::Common::joinStrings, Quorin::Common::replaceString, Quorin::Common::splitString;

namespace {

constexpr auto ESCAPED_LINE_FEED = "\\n";

// A row shorter than the header reads as having empty cells at its end.
std::string cellAt(const CsvData::Row& row, size_t column) { return column < row.size() ? row[column] : ""; }

}  // namespace

bool CsvData::initWithFile(const std::string& name) {
    fileName = name;
    setCsvData(readData());
    return true;
}

bool CsvData::initWithPackagedFile(const std::string& name) {
    fileName = name;
    setCsvData(readPackagedData());
    return true;
}

std::string CsvData::readData() {
    savedBytes = director().files().readSaved(fileName);
    // An empty saved file counts as none.
    if (!savedBytes || savedBytes->empty()) return readPackagedData();
    Log::debug("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    return *savedBytes;
}

std::string CsvData::readPackagedData() const {
    Log::debug("%s:デフォルトデータ", fileName.c_str());
    return director().files().readAsset(fileName).value_or("");
}

void CsvData::setCsvData(const std::string& bytes) {
    // Split first and unescaped afterwards, so that a line feed inside a cell does not end its
    // row.
    for (const std::string& line : splitString(replaceString(bytes, "\r", ""), "\n")) {
        rows.push_back(subCsvLine(replaceString(line, ESCAPED_LINE_FEED, "\n")));
    }
    // The first line holds the column names and is not data.
    keys = rows.front();
    rows.erase(rows.begin());
}

std::string CsvData::toBytes() const {
    // The reverse of the loading step: a cell of two lines is written on one, with \n between
    // them.
    const auto escaped = [](const Row& row) { return replaceString(makeCsvLine(row), "\n", ESCAPED_LINE_FEED); };
    std::string bytes = escaped(keys);
    for (const Row& row : rows) bytes += '\n' + escaped(row);
    return bytes;
}

bool CsvData::saveAsOne(const std::vector<CsvData*>& tables) {
    engine::Files::Contents changed;
    for (const CsvData* table : tables) {
        // A table with no saved copy has no savedBytes, which equals no text, so it is written
        // whatever it holds.
        if (std::string bytes = table->toBytes(); bytes != table->savedBytes)
            changed[table->fileName] = std::move(bytes);
    }
    // On failure savedBytes stays as it was, so the next call tries the same tables again.
    if (!director().files().save(changed)) return false;
    for (CsvData* table : tables) {
        if (changed.contains(table->fileName)) table->savedBytes = changed[table->fileName];
    }
    return true;
}

void CsvData::output() const {
    if (!Log::isVerbose()) return;
    Log::debug("%s", fileName.c_str());
    Log::debug("%s", makeCsvLine(keys).c_str());
    for (const Row& row : rows) Log::debug("%s", makeCsvLine(row).c_str());
}

int CsvData::getIndexByID(const std::string& id) const {
    // With duplicate IDs the first row wins.
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return !row.empty() && row.front() == id; });
    return found == rows.end() ? -1 : int(found - rows.begin());
}

int CsvData::checkColumnNumber(const std::string& key) const {
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) return int(found - keys.begin());
    Log::debug("key = %s", key.c_str());
    Log::check(false, "key is not found");
    return -1;
}

const CsvData::Row* CsvData::findRow(const std::string& id) const {
    // Points into `rows`, so it is good only until rows are added or removed.
    if (const int index = getIndexByID(id); index >= 0) return &rows[index];
    Log::debug("該当のIDが存在しません\ngetByID:%sfile :%s", id.c_str(), fileName.c_str());
    return nullptr;
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    const Row* row = findRow(id);
    const auto column = std::ranges::find(keys, key);
    // An unknown ID or column gives an empty string, without the failed check that
    // checkColumnNumber makes.
    return row && column != keys.end() ? cellAt(*row, column - keys.begin()) : "";
}

CsvData::Cells CsvData::getByID(const std::string& id) const {
    const Row* row = findRow(id);
    return row ? setKeyValue(keys, *row) : Cells();
}

CsvData::Cells CsvData::getLastValue() const { return rows.empty() ? Cells() : setKeyValue(keys, rows.back()); }

std::vector<CsvData::Cells> CsvData::getAllValues() const {
    std::vector<Cells> all;
    for (const Row& row : rows) all.push_back(setKeyValue(keys, row));
    return all;
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> cells;
    if (const int column = checkColumnNumber(key); column >= 0) {
        for (const Row& row : rows) cells.push_back(cellAt(row, column));
    }
    return cells;
}

std::vector<CsvData::Cells> CsvData::getValues(const std::string& key, const std::string& value) const {
    // Checked first because at(key) below throws for a column that is not in the header.
    if (checkColumnNumber(key) < 0) return {};
    std::vector<Cells> matching = getAllValues();
    std::erase_if(matching, [&](const Cells& cells) { return cells.at(key) != value; });
    return matching;
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    const int column = checkColumnNumber(key), index = getIndexByID(id);
    if (column < 0 || !Log::check(index >= 0, "not found ID =" + id)) return;
    // A row too short to have the column is left as it is, not lengthened.
    if (Row& row = rows[index]; column < std::ssize(row)) row[column] = value;
}

void CsvData::setValue(const std::string& id, const Row& row) {
    // Replaces the whole row, its ID included; an unknown ID changes nothing.
    if (const int index = getIndexByID(id); index >= 0) rows[index] = row;
}

void CsvData::removeValue(const std::string& id) {
    if (const int index = getIndexByID(id); index >= 0) rows.erase(rows.begin() + index);
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    const int column = checkColumnNumber(key);
    // A missing cell counts as empty, so an empty `value` also removes rows too short for the
    // column.
    if (column >= 0) std::erase_if(rows, [&](const Row& row) { return cellAt(row, column) == value; });
}

CsvData::Row CsvData::subCsvLine(const std::string& line) { return splitString(line, ","); }

std::string CsvData::makeCsvLine(const Row& row) { return joinStrings(row, ","); }

CsvData::Cells CsvData::setKeyValue(const Row& keys, const Row& row) {
    Cells cells;
    // Follows the header: short rows are filled with empty cells, extra cells are dropped, and of
    // two equal names the first one's cell is kept.
    for (size_t column = 0; column < keys.size(); ++column) cells.emplace(keys[column], cellAt(row, column));
    return cells;
}

// A cell can hold a list: "a|b" gives the elements a and b.
std::vector<std::string> CsvData::getNestData(const std::string& cell) { return splitString(cell, "|"); }

std::string CsvData::convertNestDataToString(const std::vector<std::string>& elements) {
    return joinStrings(elements, "|");
}
