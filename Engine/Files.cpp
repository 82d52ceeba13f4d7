/*
 * Finds assets along the search paths and keeps saved files whole, even when a save is
 * interrupted. A save writes drafts and then renames them, with a journal when several files
 * belong together. Saves run at once on the caller's thread, or on the writer's after
 * `writeInBackground`. The mutex guards what both threads share: the queue, the failed saves, the
 * `writing` flag and the untold failure.
 */
#include "Files.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "Log.h"
#include "Platform.h"

namespace engine {
namespace {

const std::string JOURNAL = "journal";

std::string draftOf(const std::string& name) { return name + ".new"; }

}  // namespace

Files::Files(Storage& storage) : storage(storage) {
    // A journal found here comes from a run that ended before its renames were done. They wait for
    // the next save or rename; until then `readSaved` looks at the drafts.
    std::istringstream lines(storage.read(JOURNAL).value_or(""));
    for (std::string name; std::getline(lines, name);) {
        if (name.find('/') == name.npos) journal.push_back(name);
    }
}

Files::~Files() {
    if (!writer.joinable()) return;
    drain();
    writer.request_stop();
}

void Files::addSearchPath(const std::string& folder) { searchPaths.push_back(folder); }

std::optional<std::string> Files::find(const std::string& name) {
    if (const auto known = paths.find(name); known != paths.end()) return known->second;
    if (name.find('/') != name.npos && storage.hasAsset(name)) return name;
    for (const std::string& folder : searchPaths) {
        // The first folder added wins. Only hits are remembered, so a missing name can still be
        // found after another folder is added.
        if (const std::string path = folder + '/' + name; storage.hasAsset(path)) return paths[name] = path;
    }
    return {};
}

std::optional<std::string> Files::require(const char* kind, const std::string& name) {
    auto path = find(name);
    if (!path) log::error("missing %s %s", kind, name.c_str());
    return path;
}

std::optional<std::string> Files::readAsset(const std::string& name) {
    const auto path = find(name);
    return path ? storage.readAsset(*path) : std::nullopt;
}

std::optional<std::string> Files::readSaved(const std::string& name) const {
    if (writer.joinable()) {
        // A read has to see the saves handed over before it.
        std::unique_lock lock(mutex);
        awaitWriter(lock);
    }
    // A draft named in the journal counts as saved already. If it is gone, it has its final name.
    if (std::ranges::count(journal, name)) {
        if (auto committed = storage.read(draftOf(name))) return committed;
    }
    return storage.read(name);
}

bool Files::save(const Contents& contents) {
    if (contents.empty()) return true;
    if (!writer.joinable()) {
        const bool saved = saveNow(contents);
        tellFailure();
        return saved;
    }
    const std::lock_guard lock(mutex);
    handedOver.push_back(contents);
    wake.notify_one();
    // Means only that the writer has the contents; a failure shows up later, through
    // `tellFailure`.
    return true;
}

bool Files::saveNow(const Contents& contents) {
    const auto& [name, bytes] = *contents.begin();
    // The old journal goes first, because new drafts would overwrite those that it still needs.
    if (finishJournal() && (contents.size() == 1 ? replace(name, bytes) : replaceTogether(contents))) {
        failing = false;
        return true;
    }

    const StorageFailure failure = storage.lastFailure();
    for (const auto& file : contents) {
        if (failing) {
            log::debug("could not save %s either", file.first.c_str());
        } else {
            log::warning("could not save %s: %s; play goes on, and later saves try again", file.first.c_str(),
                         failure.reason.c_str());
        }
        // While a journal is pending, a draft may be the only copy of a committed save.
        if (journal.empty()) storage.remove(draftOf(file.first));
    }
    // Only the first failure in a row is told; a successful save ends the row.
    if (!std::exchange(failing, true)) {
        const std::lock_guard lock(mutex);
        untold = failure;
    }
    return false;
}

void Files::tellFailure() {
    std::unique_lock lock(mutex);
    const auto failure = std::exchange(untold, std::nullopt);
    // Released before the call, because `tell` may save, which takes the same mutex.
    lock.unlock();
    if (failure && tell) tell(*failure);
}

bool Files::renameSaved(const std::string& from, const std::string& to) {
    drain();
    return finishJournal() && storage.rename(from, to);
}

void Files::writeInBackground() {
    if (!writer.joinable()) writer = std::jthread([this](std::stop_token stop) { runWriter(stop); });
}

void Files::drain() {
    if (!writer.joinable()) return;
    std::unique_lock lock(mutex);
    awaitWriter(lock);
    if (failed.empty()) return;
    // Empty contents wake the writer, which adds the failed ones to them and so tries once more.
    handedOver.emplace_back();
    wake.notify_one();
    awaitWriter(lock);
}

void Files::awaitWriter(std::unique_lock<std::mutex>& lock) const {
    // The queue is already empty while its last entry is being written, hence the flag.
    idle.wait(lock, [this] { return handedOver.empty() && !writing; });
}

void Files::runWriter(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait still yields what is queued, so the loop ends only with an
    // empty queue.
    while (wake.wait(lock, stop, [this] { return !handedOver.empty(); })) {
        Contents contents = std::move(handedOver.front());
        handedOver.pop_front();
        // Failed a=1 and b=1 with a new a=2 become a=2 and b=1.
        contents.merge(std::exchange(failed, {}));  // what is newer stays
        writing = true;
        // The game can hand over more during the slow writing, and `saveNow` takes the mutex
        // itself on failure.
        lock.unlock();
        const bool saved = saveNow(contents);
        lock.lock();
        if (!saved) failed = std::move(contents);
        writing = false;
        if (handedOver.empty()) idle.notify_all();
    }
}

bool Files::writeDraft(const std::string& name, const std::string& bytes) {
    // Flushed before any rename, so that the final name does not come to stand for bytes still on
    // their way.
    return storage.write(draftOf(name), bytes) && storage.flush(draftOf(name));
}

bool Files::replace(const std::string& name, const std::string& bytes) {
    return writeDraft(name, bytes) && storage.rename(draftOf(name), name);
}

// Several renames cannot happen at once. So the drafts are written first, and the moment at which a journal with
// their names appears is the moment at which they count; whoever finds that journal renames what is left.
bool Files::replaceTogether(const Contents& contents) {
    std::string names;
    for (const auto& [name, bytes] : contents) {
        if (!writeDraft(name, bytes)) return false;
        names += name + '\n';
    }
    if (!replace(JOURNAL, names)) return false;
    for (const auto& file : contents) journal.push_back(file.first);
    // The result does not matter here: the save counts since the journal appeared, and the next
    // one finishes the renames.
    finishJournal();
    return true;
}

bool Files::finishJournal() {
    if (journal.empty()) return true;
    for (const std::string& name : journal) {
        // A missing draft was renamed in an earlier attempt, so this can be repeated. The journal
        // is removed last for the same reason.
        if (storage.read(draftOf(name)) && !storage.rename(draftOf(name), name)) return false;
    }
    if (!storage.remove(JOURNAL)) return false;
    journal.clear();
    return true;
}

}  // namespace engine
