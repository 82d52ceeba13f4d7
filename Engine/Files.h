// Finds assets by their bare names, and saves files so that a kill or a full disk never leaves half of one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Storage;

class Files {
public:
    /// Bytes by file name.
    using Contents = std::map<std::string, std::string>;

    /// Completes a `save` that an earlier run was in the middle of.
    explicit Files(Storage& storage);

    /// Folders are searched in the order in which they were added.
    void addSearchPath(const std::string& folder);
    /// The path of the asset in the first folder that has it. A full path needs no search folder.
    std::optional<std::string> find(const std::string& name);
    /// As `find`, and logs an error such as "missing picture Apple.jpg" if there is none.
    std::optional<std::string> require(const char* kind, const std::string& name);
    std::optional<std::string> readAsset(const std::string& name);

    std::optional<std::string> readSaved(const std::string& name) const;
    /// Replaces the files as one: whatever happens, the next run finds all of them old or all of them new.
    /// Logs a warning and returns false if they stay old.
    bool save(const Contents& contents);
    bool renameSaved(const std::string& from, const std::string& to);

private:
    bool writeDraft(const std::string& name, const std::string& bytes);
    bool replace(const std::string& name, const std::string& bytes);
    bool replaceTogether(const Contents& contents);
    bool finishJournal();

    Storage& storage;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string> paths;
    std::vector<std::string> journal;  ///< files whose drafts are committed but not yet renamed
};

}  // namespace engine
