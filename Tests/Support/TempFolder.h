// An empty folder of a test's own, gone again when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "marzipan-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        root = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(root); }

    const std::filesystem::path& path() const { return root; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return root / name; }

    /// Makes the folders on the way.
    void write(const std::filesystem::path& name, const std::string& bytes) const {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    /// Empty if there is no such file.
    std::string read(const std::filesystem::path& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(root / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

    /// Everything under the folder, by relative path: the bytes of each file, and "folder" for each folder.
    std::map<std::string, std::string> snapshot(const std::filesystem::path& folder = {}) const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string name = std::filesystem::relative(entry.path(), root);
            found[name] = entry.is_directory() ? "folder" : read(name);
        }
        return found;
    }

private:
    std::filesystem::path root;
};
