/*
 * Plays the game from standard input, one command per line, with each answer on standard output.
 * Problems with a command come back inside its answer, whereas a bad option, a failed launch or
 * another exception ends the program with a message on standard error.
 */
#include <csignal>
#include <iostream>

#include "Drive.h"
#include "Engine/Log.h"
#include "GameApplication.h"
#include "Host/Shared/CommandLine.h"

int main(int count, char** arguments) try {
    // A log or an answer that nobody reads any more is lost, and play goes on.
    std::signal(SIGPIPE, SIG_IGN);
    const auto options = host::CommandLine::parse({arguments + 1, arguments + count},
                                                  {"--save-dir", "--lang", "--seed", "--verbose", "--help"});
    if (options.help) {
        std::cout << host::DRIVE_USAGE;
        return EXIT_SUCCESS;
    }
    engine::log::setVerbose(options.verbose);
    host::requireBuiltAssets();

    // Must come before the host, which keeps a pointer to the game and is destroyed first.
    GameApplication game;
    host::Headless headless({.saveDir = options.saveDir,
                             .language = options.language.value_or(engine::Language::English),
                             .seed = options.seed});
    if (!headless.launch(game)) throw std::runtime_error("the game did not start");
    // endl flushes after each answer, so a program at the other end of a pipe can wait for it
    // before sending the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << host::drive(headless, line) << std::endl;
    return EXIT_SUCCESS;
} catch (const host::UsageError& error) {
    std::cerr << "drive: " << error.what() << '\n' << host::DRIVE_USAGE;
    return host::EXIT_USAGE;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
