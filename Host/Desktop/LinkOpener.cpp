/*
 * Starts the desktop's opener as a child process for each web address and goes on without waiting.
 * `open` records the children that started, and `takeFailures` has to be called regularly to
 * collect those that have ended. Refused addresses, failed starts and bad exits all add to one
 * count, which each call hands over and resets.
 */
#include "LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <utility>

#include "Engine/Log.h"
#include "Environment.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace host {
namespace {

/// The game ignores broken pipes, which the opener, being a script of pipes, should not inherit.
pid_t start(const std::string& url) {
    posix_spawnattr_t settings;
    posix_spawnattr_init(&settings);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&settings, &defaults);
    posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGDEF);

    // Copies, because the argument list takes pointers to writable characters. No shell reads the
    // address, so nothing in it needs quoting.
    std::string program = LinkOpener::OPENER, address = url;
    char* const words[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &settings, words, environ);
    posix_spawnattr_destroy(&settings);
    if (!error) return opener;
    engine::log::warning("could not open %s: cannot start %s: %s", url.c_str(), program.c_str(), std::strerror(error));
    return 0;
}

}  // namespace

void LinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) {
        engine::log::warning("not a web address: %s", url.c_str());
        ++failures;
    } else if (const pid_t opener = start(url)) {
        openings.push_back({opener, url});
    } else {
        ++failures;
    }
}

int LinkOpener::takeFailures() {
    std::erase_if(openings, [this](const Opening& opening) {
        int status = 0;
        // While the opener runs, `waitpid` returns 0 at once and the entry stays. Once it has
        // ended, this call also clears it from the process table.
        if (waitpid(opening.opener, &status, WNOHANG) != opening.opener) return false;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        // An opener killed by a signal is given 128 plus its number, as shells do: signal 15 is
        // logged as 143.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        engine::log::warning("could not open %s: %s ended with status %d", opening.url.c_str(), OPENER, code);
        ++failures;
        return true;
    });
    return std::exchange(failures, 0);
}

}  // namespace host
