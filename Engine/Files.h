// Finds assets by their bare names, and saves files so that a kill or a full disk never leaves half of one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform.h"

namespace engine {

class Files {
public:
    /// Bytes by file name.
    using Contents = std::map<std::string, std::string>;

    /// Takes up a `save` that an earlier run was in the middle of: reading finds its new files, and the first save
    /// completes it. Nothing is written before then, so a file that turns out unreadable finds the folder untouched.
    explicit Files(Storage& storage);
    /// Waits for the writer, if there is one.
    ~Files();

    /// Folders are searched in the order in which they were added.
    void addSearchPath(const std::string& folder);
    /// The path of the asset in the first folder that has it. A full path needs no search folder.
    std::optional<std::string> find(const std::string& name);
    /// As `find`, and logs an error such as "missing picture Apple.jpg" if there is none.
    std::optional<std::string> require(const char* kind, const std::string& name);
    std::optional<std::string> readAsset(const std::string& name);

    std::optional<std::string> readSaved(const std::string& name) const;
    /// Replaces the files as one: whatever happens, the next run finds all of them old or all of them new.
    /// Returns false if they stay old. Only the first failure of a run of them is told: as a warning, and to the
    /// listener.
    ///
    /// With a writer, it hands the bytes over and returns true. Saves then land in the order made, and one that fails
    /// goes with the next, so that files saved together still land together.
    bool save(const Contents& contents);
    /// Is handed the reason when saving begins to fail, and again only after a save has worked since. It is called on
    /// the game's thread: by `save`, or for a writer by `tellFailure`.
    void onSaveFailure(std::function<void(const StorageFailure& failure)> listener) { tell = std::move(listener); }
    /// Hands the listener a failure that the writer has met since, if any. The director calls it after every frame.
    void tellFailure();
    bool renameSaved(const std::string& from, const std::string& to);

    /// From now on a thread of its own waits for the disk, so that a frame that saves does not. Reading or renaming
    /// a saved file waits until the writer has finished.
    void writeInBackground();
    /// Until everything handed over is on the disk or has failed, which a save that failed gets one more try at.
    /// For going to the background.
    void drain();

private:
    bool saveNow(const Contents& contents);
    void awaitWriter(std::unique_lock<std::mutex>& lock) const;
    void runWriter(std::stop_token stop);

    bool writeDraft(const std::string& name, const std::string& bytes);
    bool replace(const std::string& name, const std::string& bytes);
    bool replaceTogether(const Contents& contents);
    bool finishJournal();

    Storage& storage;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::string> paths;
    std::vector<std::string> journal;  ///< files whose drafts are committed but not yet renamed
    std::function<void(const StorageFailure&)> tell;
    bool failing = false;  ///< since the last save that worked

    mutable std::mutex mutex;
    mutable std::condition_variable_any idle;
    std::condition_variable_any wake;
    std::deque<Contents> handedOver;
    Contents failed;                       ///< to go with the next save
    std::optional<StorageFailure> untold;  ///< a failure that the listener has yet to hear of
    bool writing = false;
    std::jthread writer;  ///< last, so that it ends before what it uses
};

}  // namespace engine
