// Assets from a folder, and saves that never touch the disk.
#pragma once

#include "Host/Shared/DiskStorage.h"

namespace host {

/// To restart on the same saves, hand the same storage, or a copy, to the next host.
class MemoryStorage : public AssetStorage {
public:
    using Saves = std::map<std::string, std::string>;

    explicit MemoryStorage(std::filesystem::path assets = builtAssets()) : AssetStorage(std::move(assets)) {}

    /// Bytes by file name.
    Saves saves;
    /// Bytes by path, such as "res/Images/Apple.png". They come before the folder's.
    std::map<std::string, std::string> extraAssets;

    bool hasAsset(const std::string& path) const override;
    std::optional<std::string> readAsset(const std::string& path) const override;

    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& bytes) override;
    bool flush(const std::string& name) override { return saves.contains(name); }
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
};

}  // namespace host
