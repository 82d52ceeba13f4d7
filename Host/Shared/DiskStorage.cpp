#include "DiskStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace host {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
    return bytes;
}

}  // namespace

fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path builtAssets() { return programFolder().parent_path() / "assets"; }

void requireBuiltAssets() {
    if (fs::is_directory(builtAssets() / "res")) return;
    throw std::runtime_error("no assets in " + builtAssets().string() + "; ./play builds them");
}

bool AssetStorage::hasAsset(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(assets / path, error);
}

std::optional<std::string> AssetStorage::readAsset(const std::string& path) const { return readFile(assets / path); }

DiskStorage::DiskStorage(fs::path assets, fs::path saves) : AssetStorage(std::move(assets)), saveDir(std::move(saves)) {
    std::error_code error;
    fs::create_directories(saveDir, error);
    folder = open(saveDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DiskStorage::~DiskStorage() {
    if (folder >= 0) close(folder);
}

// A lock on the folder itself needs no right to write, and ends with the process however that ends.
void DiskStorage::claim() {
    if (flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    throw std::runtime_error("another copy of the game is already running on " + saveDir.string());
}

std::optional<std::string> DiskStorage::read(const std::string& name) const {
    std::error_code error;
    if (!fs::exists(saveDir / name, error)) return {};
    return readFile(saveDir / name).value_or("");
}

bool DiskStorage::write(const std::string& name, const std::string& bytes) {
    std::ofstream file(saveDir / name, std::ios::binary);
    file << bytes;
    file.close();
    return file.good();
}

bool DiskStorage::flush(const std::string& name) {
    const int file = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool flushed = fdatasync(file) == 0;
    close(file);
    return flushed;
}

bool DiskStorage::rename(const std::string& from, const std::string& to) {
    if (renameat(folder, from.c_str(), folder, to.c_str()) != 0) return false;
    fsync(folder);  // so that renames reach the disk in the order in which they were made
    return true;
}

bool DiskStorage::remove(const std::string& name) { return unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT; }

}  // namespace host
