#include "DiskStorage.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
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

/// Nothing if a read fails, with the reason in errno.
std::optional<std::string> readAll(int file) {
    std::string bytes;
    char chunk[1 << 14];
    for (ssize_t count; (count = ::read(file, chunk, sizeof chunk)) != 0;) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(chunk, size_t(count));
    }
    return bytes;
}

bool writeAll(int file, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::write(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) done += size_t(count);
    }
    return true;
}

using Kind = engine::StorageFailure::Kind;

Kind kindOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return Kind::Full;
        case EACCES:
        case EPERM:
        case EROFS: return Kind::NotAllowed;
        case ENOENT:
        case ESTALE: return Kind::Missing;
        default: return Kind::Other;
    }
}

/// A lock on a folder belongs to the open folder, which a forked process shares. Such a process may be a library's,
/// and may outlive the game: it would keep every later start out. So each fork closes the claimed folders in the child
/// at once, before the child can do anything else, which leaves the lock with the game alone.
class Claims {
public:
    static Claims& instance() {
        static Claims claims;
        return claims;
    }
    /// False if too many are claimed at once.
    bool add(int folder) {
        if (std::ranges::any_of(folders, [folder](const auto& slot) { return slot == folder; })) return true;
        for (auto& slot : folders) {
            if (int empty = -1; slot.compare_exchange_strong(empty, folder)) return true;
        }
        return false;
    }
    void remove(int folder) {
        for (auto& slot : folders) {
            if (int held = folder; slot.compare_exchange_strong(held, -1)) return;
        }
    }

private:
    Claims() {
        for (auto& slot : folders) slot = -1;
        pthread_atfork(nullptr, nullptr, [] {
            for (auto& slot : instance().folders) {
                if (const int folder = slot.exchange(-1); folder >= 0) close(folder);
            }
        });
    }

    // Plain atomics, as the child may run only what is safe between a fork and an exec.
    std::array<std::atomic<int>, 8> folders;
};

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

// Finding out at the first save would be too late: the player would play a whole session for nothing.
DiskStorage::DiskStorage(fs::path assets, fs::path saves) : AssetStorage(std::move(assets)), saveDir(std::move(saves)) {
    std::error_code error;
    fs::create_directories(saveDir, error);
    folder = error ? -1 : open(saveDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0 && faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0) return;

    const std::string reason = error ? error.message() : std::strerror(errno);
    if (folder >= 0) close(folder);
    throw std::runtime_error("cannot keep saves in " + saveDir.string() + ": " + reason);
}

DiskStorage::~DiskStorage() {
    Claims::instance().remove(folder);
    if (folder >= 0) close(folder);
}

// A lock on the folder itself needs no right to write, and ends with the process however that ends.
void DiskStorage::claim() {
    if (!Claims::instance().add(folder)) throw std::logic_error("too many save folders claimed at once");
    if (flock(folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    throw std::runtime_error("another copy of the game is already running on " + saveDir.string());
}

std::optional<std::string> DiskStorage::read(const std::string& name) const {
    const int file = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) return {};
    const auto bytes = file < 0 ? std::nullopt : readAll(file);
    const int reason = errno;
    if (file >= 0) close(file);
    if (!bytes) throw engine::UnreadableFile("cannot read " + (saveDir / name).string() + ": " + std::strerror(reason));
    return bytes;
}

bool DiskStorage::write(const std::string& name, const std::string& bytes) {
    const int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return failed(name);
    bool written = writeAll(file, bytes) || failed(name);
    if (close(file) != 0 && written) written = failed(name);  // some file systems say only now that they are full
    return written;
}

bool DiskStorage::flush(const std::string& name) {
    const int file = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return failed(name);
    const bool flushed = fdatasync(file) == 0 || failed(name);
    close(file);
    return flushed;
}

bool DiskStorage::rename(const std::string& from, const std::string& to) {
    if (renameat(folder, from.c_str(), folder, to.c_str()) != 0) return failed(to);
    fsync(folder);  // so that renames reach the disk in the order in which they were made
    return true;
}

bool DiskStorage::remove(const std::string& name) {
    return unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT || failed(name);
}

bool DiskStorage::failed(const std::string& name) {
    failure = {kindOf(errno), (saveDir / name).string() + ": " + std::strerror(errno)};
    return false;
}

}  // namespace host
