// Another program, which is killed at the latest when this goes.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

#include "Support/TempFolder.h"

/// Asks again and again. False if it has not come true in a time that even a crowded machine should not need.
bool eventually(const std::function<bool()>& holds, double seconds = 60);

/// A pipe whose reader has gone, as when the program that read a log has ended. Writing into it fails, and raises
/// SIGPIPE in a writer that does not ignore that.
class BrokenPipe {
public:
    BrokenPipe();
    BrokenPipe(const BrokenPipe&) = delete;
    BrokenPipe& operator=(const BrokenPipe&) = delete;
    ~BrokenPipe();

    /// The command that runs `program` with those of its standard streams (1 for output, 2 for errors) going into the
    /// pipe.
    std::vector<std::string> feeding(std::initializer_list<int> streams, std::vector<std::string> program) const;

private:
    int writeEnd;
};

class Process {
public:
    using Words = std::vector<std::string>;

    /// Each setting is "NAME=value", or "NAME" to take that out of the environment.
    explicit Process(Words command, Words settings = {}, const std::string& input = "");
    ~Process();

    pid_t id() const { return pid; }
    std::string output() const { return files.read("output"); }
    std::string errors() const { return files.read("errors"); }
    /// Waits for the text on standard error.
    bool says(const std::string& text);
    /// Waits for its exit status: -1 if a signal ends it, or nothing does.
    int finish();
    /// Sends the signal, then as `finish`.
    int end(int signal);

private:
    bool hasEnded();

    TempFolder files;
    pid_t pid;
    std::optional<int> status;
};
