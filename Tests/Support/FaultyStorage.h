// Saves in memory, on a disk that fails or a process that dies at a chosen step.
#pragma once

#include <optional>
#include <set>
#include <utility>

#include "Host/Headless/MemoryStorage.h"

/// Every write, flush, rename and removal is a step. A write that the fault strikes leaves half its bytes behind.
class FaultyStorage : public host::MemoryStorage {
public:
    enum class Fault {
        Fail,  ///< that one step fails
        Kill,  ///< from that step on, nothing reaches the disk
    };

    /// Lets `goodSteps` more steps succeed first.
    void strikeAfter(int goodSteps, Fault kind) {
        stepsLeft = goodSteps;
        fault = kind;
        struck = false;
    }
    /// For the next run. `hasStruck` keeps its answer.
    void mend() { fault.reset(); }
    /// False once a loop over the steps has run out of them.
    bool hasStruck() const { return struck; }

    /// Files that are there, but whose every read fails.
    std::set<std::string> unreadable;

    std::optional<std::string> read(const std::string& name) const override {
        if (unreadable.contains(name)) throw engine::UnreadableFile("cannot read " + name + ": Input/output error");
        return MemoryStorage::read(name);
    }

    bool write(const std::string& name, const std::string& bytes) override {
        const bool struckBefore = struck;
        if (step()) return MemoryStorage::write(name, bytes);
        if (!struckBefore) MemoryStorage::write(name, bytes.substr(0, bytes.size() / 2));
        return false;
    }
    bool flush(const std::string& name) override { return step() && MemoryStorage::flush(name); }
    bool rename(const std::string& from, const std::string& to) override {
        return step() && MemoryStorage::rename(from, to);
    }
    bool remove(const std::string& name) override { return step() && MemoryStorage::remove(name); }

private:
    bool step() {
        if (!fault || stepsLeft-- > 0) return true;
        const bool struckBefore = std::exchange(struck, true);
        return struckBefore && fault == Fault::Fail;
    }

    std::optional<Fault> fault;
    int stepsLeft = 0;
    bool struck = false;
};
