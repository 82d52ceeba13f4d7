/*
 * Starts the windowed game: it reads the options, claims the storage that holds assets and saves,
 * then builds the desktop host on it and runs the game there. The claim comes before the host, so
 * a save folder that is already taken ends the program before the display is touched. Failures
 * travel as exceptions to the handlers at the end of main, where a usage error gets its own exit
 * code.
 */
#include <csignal>
#include <iostream>

#include "Desktop.h"
#include "Engine/Log.h"
#include "Environment.h"
#include "GameApplication.h"
#include "Host/Shared/CommandLine.h"
#include "Host/Shared/DiskStorage.h"

constexpr auto USAGE = R"(usage: marzipan-room [OPTION]...

The Marzipan Room, a room-escape game. Click or tap whatever looks interesting.

  --lang en|ja|ko   the language (default: that of your locale)
  --save-dir DIR    where progress is kept (default: ~/.local/share/marzipan-room)
  --verbose         write the debug log to standard error
  --help            show this text
)";

int main(int count, char** arguments) try {
    // A log or an answer that nobody reads any more is lost, and play goes on.
    std::signal(SIGPIPE, SIG_IGN);
    const auto options =
        host::CommandLine::parse({arguments + 1, arguments + count}, {"--lang", "--save-dir", "--verbose", "--help"});
    if (options.help) {
        std::cout << USAGE;
        return EXIT_SUCCESS;
    }
    engine::log::setVerbose(options.verbose);
    host::requireBuiltAssets();
    host::DiskStorage storage(host::builtAssets(), options.saveDir.empty() ? host::defaultSaveDir() : options.saveDir);
    storage.claim();

    // Declared ahead of the host, which is a temporary of the next statement, so the game outlives
    // the host that runs it.
    GameApplication game;
    host::Desktop(storage, options.language.value_or(host::localeLanguage())).run(game);
    return EXIT_SUCCESS;
} catch (const host::UsageError& error) {
    std::cerr << "marzipan-room: " << error.what() << '\n' << USAGE;
    return host::EXIT_USAGE;
} catch (const std::exception& error) {
    std::cerr << "marzipan-room: " << error.what() << '\n';
    host::showWhyItCannotStart(error.what());
    return EXIT_FAILURE;
}
