// The set-up script, on a system whose package tools are stand-ins that lack some packages.

#include <gmock/gmock.h>

#include <sstream>

#include "Support/Process.h"

namespace {

// Each keeps its state in files beside it: "installed" and "unknown" hold a package a line.
constexpr auto DPKG_QUERY = R"(#!/bin/sh
grep -qx -- "$4" "$(dirname "$0")/installed" || exit 1
printf 'install ok installed '
)";
// Answers "update" with success, and otherwise drops three leading arguments and takes the rest as
// packages. Each such call is noted in "calls", even one that fails. A single unknown package ends
// the call with status 100 before anything is installed, so a script that asks for everything at
// once gets nothing and has to go on one by one.
constexpr auto APT_GET = R"(#!/bin/sh
here=$(dirname "$0")
[ "$1" = update ] && exit 0
shift 3
echo "$*" >>"$here/calls"
for package; do
    if grep -qx -- "$package" "$here/unknown"; then echo "E: Unable to locate package $package" >&2; exit 100; fi
done
printf '%s\n' "$@" >>"$here/installed"
)";
// Runs its arguments as they are, with no change of user.
constexpr auto SUDO = "#!/bin/sh\nexec \"$@\"\n";

/// Parted by spaces and line feeds.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

TEST(Setup, InstallsOneByOneWhatItCanAndFailsOnlyForWhatTheBuildNeeds) {
    // The field lastLine is a regular expression for the end of the output, while refusal is the
    // literal end of the error stream, empty where the script is to succeed.
    const struct {
        std::vector<std::string> unknown;
        int status;
        std::string lastLine, refusal;
    } cases[] = {
        {{}, 0, "Installing [^\n]*", ""},
        {{"clang-format-14"}, 0, "Could not install: clang-format-14", ""},
        {{"libbox2d-dev", "clang-format-14", "xdotool"},
         1,
         "Could not install: libbox2d-dev xdotool clang-format-14",
         "The build cannot do without libbox2d-dev xdotool.\n"},
    };
    for (const auto& [unknown, status, lastLine, refusal] : cases) {
        SCOPED_TRACE(testing::PrintToString(unknown));
        const TempFolder tools;
        for (const auto& [name, script] : {std::pair{"dpkg-query", DPKG_QUERY}, {"apt-get", APT_GET}, {"sudo", SUDO}}) {
            tools.write(name, script);
            std::filesystem::permissions(tools / name, std::filesystem::perms::owner_all);
        }
        std::string list;
        for (const std::string& package : unknown) list += package + '\n';
        tools.write("unknown", list);
        tools.write("installed", "");

        Process setup({"bash", SOURCE_DIR "/scripts/setup", "check"},
                      {"PATH=" + tools.path().string() + ':' + std::getenv("PATH")});
        EXPECT_EQ(setup.finish(), status);
        // Besides what apt says.
        EXPECT_EQ(setup.errors().find("cannot do without") != std::string::npos, !refusal.empty());
        // Any text ends with an empty refusal, so for the successful cases it is the check above
        // that counts.
        EXPECT_THAT(setup.errors(), testing::EndsWith(refusal));
        // The pattern has to match the whole output, and the optional group takes up all the lines
        // before the last.
        EXPECT_THAT(setup.output(), testing::MatchesRegex("(.*\n)?" + lastLine + "\n"));

        // The first call asks for all that is missing.
        std::istringstream calls(tools.read("calls"));
        std::string first;
        std::getline(calls, first);
        std::vector<std::string> expected = wordsOf(first);
        // With nothing asked for, the comparison at the end would hold for a script that installs
        // nothing.
        ASSERT_FALSE(expected.empty());
        std::erase_if(expected, [&](const std::string& package) { return std::ranges::count(unknown, package); });
        std::vector<std::string> installed = wordsOf(tools.read("installed"));
        std::ranges::sort(expected);
        std::ranges::sort(installed);
        // Both lists are sorted and keep duplicates, so a package that was installed twice fails
        // here as well.
        EXPECT_EQ(installed, expected);
    }
}
