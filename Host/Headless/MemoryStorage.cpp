/*
 * Keeps saves in a map and lets assets held in memory take precedence over those in the folder.
 * Since the maps are plain members, a test can fill or inspect them directly.
 */
#include "MemoryStorage.h"

namespace host {

bool MemoryStorage::hasAsset(const std::string& path) const {
    return extraAssets.contains(path) || AssetStorage::hasAsset(path);
}

std::optional<std::string> MemoryStorage::readAsset(const std::string& path) const {
    return extraAssets.contains(path) ? extraAssets.at(path) : AssetStorage::readAsset(path);
}

std::optional<std::string> MemoryStorage::read(const std::string& name) const {
    return saves.contains(name) ? std::optional(saves.at(name)) : std::nullopt;
}

bool MemoryStorage::write(const std::string& name, const std::string& bytes) {
    saves[name] = bytes;
    return true;
}

bool MemoryStorage::rename(const std::string& from, const std::string& to) {
    // Taken out before the target is touched, so a missing source leaves the target as it was, and
    // renaming a file to itself keeps it.
    auto file = saves.extract(from);
    if (file) saves[to] = std::move(file.mapped());
    return bool(file);
}

bool MemoryStorage::remove(const std::string& name) {
    saves.erase(name);
    return true;
}

}  // namespace host
