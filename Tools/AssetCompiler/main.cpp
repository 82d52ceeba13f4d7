/*
 * Runs the asset compiler from the command line, either drawing one SVG as a preview or building a
 * source folder into a target folder. The number of arguments and the first of them decide which.
 * Exit code 0 means success, 1 a failure in the work and 2 wrong usage; exceptions are caught in
 * main and printed.
 */
#include <iostream>

#include "Build.h"
#include "Preview.h"

namespace {

constexpr auto USAGE =
    "usage: compile-assets SOURCE_FOLDER TARGET_FOLDER\n"
    "       compile-assets --preview DRAWING.svg OUT.png [--lang en|ja|ko] [--all] [--boxes] [+PATH] [-PATH]\n";

int runPreview(const std::vector<std::string>& arguments) {
    assets::PreviewOptions options;
    for (size_t i = 3; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Whole options must be tested before the '-' case, which takes the rest as a path. A
        // misspelt "--al" thus hides a node "-al", and the preview rejects it as unknown.
        if (argument == "--all") {
            options.showAll = true;
        } else if (argument == "--boxes") {
            options.outlineTapAreas = true;
        } else if (argument == "--lang" && i + 1 < arguments.size()) {
            options.language = arguments[++i];
        } else if (argument.starts_with('+') || argument.starts_with('-')) {
            options.shownByPath[argument.substr(1)] = argument[0] == '+';
        } else {
            std::cerr << USAGE;
            return 2;
        }
    }
    assets::SvgFiles files;
    assets::Drawing drawing(arguments[1], files);
    assets::preview(drawing, options).save(arguments[2]);
    return 0;
}

int runBuild(const std::string& source, const std::string& target) {
    // The running program's own modification time, so the value changes when the compiler is
    // rebuilt.
    const auto builtAt = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
    const auto report = assets::build(source, target, std::to_string(builtAt));
    for (const auto& error : report.errors) std::cerr << error << '\n';
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() >= 3 && arguments[0] == "--preview") return runPreview(arguments);
        if (arguments.size() == 2 && !arguments[0].starts_with('-')) return runBuild(arguments[0], arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cerr << USAGE;
    return 2;
}
