#include "Files.h"

#include <algorithm>
#include <sstream>

#include "Log.h"
#include "Platform.h"

namespace engine {
namespace {

const std::string JOURNAL = "journal";

std::string draftOf(const std::string& name) { return name + ".new"; }

}  // namespace

Files::Files(Storage& storage) : storage(storage) {
    std::istringstream lines(storage.read(JOURNAL).value_or(""));
    for (std::string name; std::getline(lines, name);) {
        if (name.find('/') == name.npos) journal.push_back(name);
    }
    finishJournal();
}

void Files::addSearchPath(const std::string& folder) { searchPaths.push_back(folder); }

std::optional<std::string> Files::find(const std::string& name) {
    if (const auto known = paths.find(name); known != paths.end()) return known->second;
    if (name.find('/') != name.npos && storage.hasAsset(name)) return name;
    for (const std::string& folder : searchPaths) {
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
    if (std::ranges::count(journal, name)) {
        if (auto committed = storage.read(draftOf(name))) return committed;
    }
    return storage.read(name);
}

bool Files::save(const Contents& contents) {
    if (contents.empty()) return true;
    const auto& [name, bytes] = *contents.begin();
    if (finishJournal() && (contents.size() == 1 ? replace(name, bytes) : replaceTogether(contents))) return true;

    for (const auto& file : contents) {
        log::warning("could not save %s; the last saved state is kept", file.first.c_str());
        if (journal.empty()) storage.remove(draftOf(file.first));
    }
    return false;
}

bool Files::renameSaved(const std::string& from, const std::string& to) {
    return finishJournal() && storage.rename(from, to);
}

bool Files::writeDraft(const std::string& name, const std::string& bytes) {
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
    finishJournal();
    return true;
}

bool Files::finishJournal() {
    if (journal.empty()) return true;
    for (const std::string& name : journal) {
        if (storage.read(draftOf(name)) && !storage.rename(draftOf(name), name)) return false;
    }
    if (!storage.remove(JOURNAL)) return false;
    journal.clear();
    return true;
}

}  // namespace engine
