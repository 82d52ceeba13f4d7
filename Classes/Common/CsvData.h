// One table of comma-separated text, held in memory. All lasting progress lives in three of these.
#pragma once

#include <map>
#include <optional>

#include "Common/EngineNames.h"

/// The first line holds the keys of the columns, and the first cell of every other line is that row's id. There is
/// no quoting: a cell holds no comma, and a line break in it is written as backslash and n.
class CsvData : public engine::Object {
public:
    using Row = std::vector<std::string>;
    using Cells = std::map<std::string, std::string>;  ///< of one row, by key

    /// Reads the saved copy if there is one, and else the packaged file.
    static CsvData* create(const std::string& fileName) { return make<CsvData>(&CsvData::initWithFile, fileName); }
    /// Reads the packaged file, whatever has been saved.
    static CsvData* createPackaged(const std::string& fileName) {
        return make<CsvData>(&CsvData::initWithPackagedFile, fileName);
    }

    // Reading. Where two rows share an id, the first one counts.

    const Row& getKeys() const { return keys; }
    const std::vector<Row>& getRows() const { return rows; }
    int getCount() const { return int(rows.size()); }
    /// -1 if there is no such row.
    int getIndexByID(const std::string& id) const;
    /// -1, and an error in the log, if there is no such column.
    int checkColumnNumber(const std::string& key) const;

    /// Empty if there is no such cell.
    std::string getValue(const std::string& id, const std::string& key) const;
    int getValueCount(const std::string& id, const std::string& key) const { return int(getValue(id, key).size()); }
    Cells getByID(const std::string& id) const;
    Cells getLastValue() const;
    std::vector<Cells> getAllValues() const;
    /// A whole column.
    std::vector<std::string> getValues(const std::string& key) const;
    /// The rows that hold `value` in that column.
    std::vector<Cells> getValues(const std::string& key, const std::string& value) const;
    std::vector<Cells> getValues(const std::string& key, int value) const {
        return getValues(key, std::to_string(value));
    }

    // Changing, in memory only.

    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::string& key, int value) {
        setValue(id, key, std::to_string(value));
    }
    void setValue(const std::string& id, const Row& row);
    void addValue(const Row& row) { rows.push_back(row); }
    void removeValue(const std::string& id);
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int value) { removeValue(key, std::to_string(value)); }
    void resetValue() { rows.clear(); }

    /// Saves the tables that differ from their saved copies: all of them or, if anything fails, none.
    static bool saveAsOne(const std::vector<CsvData*>& tables);
    bool save() { return saveAsOne({this}); }
    /// Writes the table to the log.
    void output() const;

    static Row subCsvLine(const std::string& line);
    static std::string makeCsvLine(const Row& row);
    static Cells setKeyValue(const Row& keys, const Row& row);
    /// The elements of a cell that holds a list.
    static std::vector<std::string> getNestData(const std::string& cell);
    static std::string convertNestDataToString(const std::vector<std::string>& elements);

private:
    bool initWithFile(const std::string& name);
    bool initWithPackagedFile(const std::string& name);
    std::string readData();
    std::string readPackagedData() const;
    void setCsvData(const std::string& bytes);
    std::string toBytes() const;
    const Row* findRow(const std::string& id) const;

    std::string fileName;
    Row keys;
    std::vector<Row> rows;
    std::optional<std::string> savedBytes;
};
