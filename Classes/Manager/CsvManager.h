// The saved game: keeps the one copy of each progress table, and writes them so that no crash can spoil them.
#pragma once

#include "Common/CsvData.h"

class CsvManager : public engine::Object {
public:
    static CsvManager* getInstance() { return director().instance<CsvManager>(); }

    /// Loads the table on first use. Asked for the hints, it gives those of the player's language.
    CsvData* getCsvData(const std::string& fileName);
    /// Loads every table of progress. Throws `UnreadableFile` if one of them cannot be read, before anything is
    /// written.
    void loadProgress();
    /// A record for every row of the table, in order.
    template <class RecordType>
    std::vector<Ref<RecordType>> createRecords(const std::string& fileName) {
        std::vector<Ref<RecordType>> records;
        for (const CsvData::Row& row : getCsvData(fileName)->getRows())
            records.push_back(RecordType::createWithId(row.front()));
        return records;
    }

    /// Saves every changed table, all or none. What could not be saved goes with the next call.
    void saveAll();
    /// Makes one step out of several that each save, such as spending one item and receiving another: nothing is
    /// written until `changes` has returned, so no crash can come between them. Calls may be nested.
    void saveTogether(const std::function<void()>& changes);

    bool save(const std::string& fileName) { return getCsvData(fileName)->save(); }
    void addValue(const std::string& fileName, const CsvData::Row& row) { getCsvData(fileName)->addValue(row); }
    void removeValue(const std::string& fileName, const std::string& id) { getCsvData(fileName)->removeValue(id); }
    void setValue(const std::string& fileName, const std::string& id, const std::string& key,
                  const std::string& value) {
        getCsvData(fileName)->setValue(id, key, value);
    }

private:
    CsvData* createCsvData(const std::string& fileName);
    void startAfreshIfDamaged(std::vector<std::string> fileNames);

    std::map<std::string, Ref<CsvData>> tables;
    int openSteps = 0;
};
