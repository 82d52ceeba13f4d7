#include "Manager/CsvManager.h"

#include <algorithm>

#include "Constants/CsvConstants.h"
#include "Engine/Files.h"

using namespace CsvConstants;

namespace {

std::string inPlayersLanguage(const std::string& fileName) {
    if (fileName != FileName::HINT || currentLanguage() == Language::Japanese) return fileName;
    return currentLanguage() == Language::Korean ? FileName::KOR_HINT : FileName::EN_HINT;
}

/// Conditions without their items, or items without their conditions, could leave a game that cannot be finished.
std::vector<std::string> tablesThatBelongWith(const std::string& fileName) {
    if (fileName == FileName::CONDITION || fileName == FileName::ITEM) return {FileName::CONDITION, FileName::ITEM};
    return {fileName};
}

/// An editor's final line feed reads as one more row, which would count as a hint.
CsvData* withoutBlankRows(CsvData* table) {
    while (table->getIndexByID("") >= 0) table->removeValue("");
    return table;
}

bool isDamaged(const std::string& fileName) {
    const auto bytes = director().files().readSaved(fileName);
    if (!bytes) return false;
    // Ending in a comma, a file has lost just its last flag, which would then read as true.
    if (bytes->empty() || bytes->back() == ',') return true;

    const CsvData* saved = withoutBlankRows(CsvData::create(fileName));
    const CsvData* packaged = withoutBlankRows(CsvData::createPackaged(fileName));
    const auto isWhole = [](const CsvData::Row& row, const CsvData::Row& model) {
        return row.size() >= model.size() && row.front() == model.front();
    };
    return saved->getKeys() != packaged->getKeys() ||
           !std::ranges::equal(saved->getRows(), packaged->getRows(), isWhole);
}

void keepAside(const std::string& fileName, const char* reason) {
    engine::Files& files = director().files();
    if (!files.readSaved(fileName)) return;

    std::string aside = fileName + ".damaged";
    for (int number = 2; files.readSaved(aside); ++number) aside = fileName + ".damaged" + std::to_string(number);
    const std::string outcome = files.renameSaved(fileName, aside) ? "is kept as " + aside : "could not be kept";
    Log::warning("%s %s and starts afresh; the old file %s", fileName.c_str(), reason, outcome.c_str());
}

}  // namespace

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    const std::string name = inPlayersLanguage(fileName);
    const auto loaded = tables.find(name);
    return loaded != tables.end() ? loaded->second.get() : createCsvData(name);
}

// All are read before any is judged, since a damaged one is set aside and written afresh at once.
void CsvManager::loadProgress() {
    const std::vector<std::string> names = {FileName::CONDITION, FileName::ITEM, inPlayersLanguage(FileName::HINT)};
    for (const std::string& name : names) director().files().readSaved(name);
    for (const std::string& name : names) getCsvData(name);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    const std::vector<std::string> group = tablesThatBelongWith(fileName);
    if (std::ranges::none_of(group, [this](const auto& name) { return tables.contains(name); })) {
        startAfreshIfDamaged(group);
    }
    Ref<CsvData>& table = tables[fileName];
    if (!table) table = withoutBlankRows(CsvData::create(fileName));
    return table;
}

void CsvManager::startAfreshIfDamaged(std::vector<std::string> fileNames) {
    // The whole files go first. If the game is killed in between, the next run still finds the damage.
    const auto damaged = std::ranges::partition(fileNames, std::not_fn(isDamaged));
    if (damaged.empty()) return;
    for (const std::string& name : fileNames) {
        keepAside(name, std::ranges::count(damaged, name) ? "is damaged" : "belongs with a damaged table");
        tables[name] = CsvData::createPackaged(name);
    }
    saveAll();  // over any file that could not be moved
}

void CsvManager::saveAll() {
    if (openSteps > 0) return;
    std::vector<CsvData*> all;
    for (const auto& [name, table] : tables) all.push_back(table);
    CsvData::saveAsOne(all);
}

void CsvManager::saveTogether(const std::function<void()>& changes) {
    ++openSteps;
    changes();
    --openSteps;
    saveAll();
}
