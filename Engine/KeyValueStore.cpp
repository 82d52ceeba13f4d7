/*
 * Keeps the settings in memory and mirrors them in a JSON file. The constructor reads it, `set`
 * only notes a change, and `flush` writes the whole map if there was one. A failed save is noted
 * separately, so that without a new change only `flushAgain` repeats it.
 */
#include "KeyValueStore.h"

#include <nlohmann/json.hpp>

#include "Files.h"
#include "Log.h"

namespace engine {

KeyValueStore::KeyValueStore(Files& files) : files(files) {
    const auto bytes = files.readSaved(FILE_NAME);
    if (!bytes) return;
    const auto json = nlohmann::json::parse(*bytes, nullptr, false);
    if (!json.is_object()) {
        log::warning("%s is damaged; the settings start from their defaults", FILE_NAME);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        // Drops integers that do not fit an int: 4294967297 would be cut to 1, which differs from
        // its double.
        if (value.is_number_integer() && value.get<double>() == value.get<int>()) values[key] = value.get<int>();
    }
}

void KeyValueStore::set(const std::string& key, std::variant<bool, int> value) {
    const auto [entry, isNew] = values.emplace(key, value);
    // Storing an equal value again causes no save.
    changed |= isNew || entry->second != value;
    entry->second = value;
}

void KeyValueStore::flush() {
    if (!std::exchange(changed, false)) return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) json[key] = std::visit([](auto v) { return nlohmann::json(v); }, value);
    failed = !files.save({{FILE_NAME, json.dump(2) + '\n'}});
}

void KeyValueStore::flushAgain() {
    changed |= failed;
    flush();
}

}  // namespace engine
