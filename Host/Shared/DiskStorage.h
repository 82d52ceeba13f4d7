// Assets and saves in folders on the disk.
#pragma once

#include <filesystem>

#include "Engine/Platform.h"

namespace host {

/// The folder that holds the running program.
std::filesystem::path programFolder();
/// The assets that were built with the running program.
std::filesystem::path builtAssets();
/// Throws one line if they are not there.
void requireBuiltAssets();

/// Reads the assets from a folder, and leaves open where the saves go.
class AssetStorage : public engine::Storage {
public:
    explicit AssetStorage(std::filesystem::path assets) : assets(std::move(assets)) {}

    bool hasAsset(const std::string& path) const override;
    std::optional<std::string> readAsset(const std::string& path) const override;

private:
    std::filesystem::path assets;
};

class DiskStorage : public AssetStorage {
public:
    /// Makes the save folder if need be. Throws one line that names it and says why if it cannot be made, opened or
    /// written in.
    DiskStorage(std::filesystem::path assets, std::filesystem::path saveDir);
    DiskStorage(const DiskStorage&) = delete;
    ~DiskStorage() override;

    /// Keeps other copies of the game out of the save folder, until this is destroyed or the process ends. A process
    /// forked from this one does not keep it. Throws one line if another copy has it already.
    void claim();

    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& bytes) override;
    bool flush(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    engine::StorageFailure lastFailure() const override { return failure; }

private:
    /// Takes the reason from errno, so it must come straight after the call that failed.
    bool failed(const std::string& name);

    std::filesystem::path saveDir;
    int folder;  ///< the open save folder
    engine::StorageFailure failure;
};

}  // namespace host
