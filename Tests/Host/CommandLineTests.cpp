// The options of both programs.

#include <gmock/gmock.h>

#include "Host/Shared/CommandLine.h"
#include "Support/Process.h"

using engine::Language;
using host::CommandLine;

namespace {

// The parser is told which options exist, and an argument outside this set is refused as unknown.
const std::set<std::string> KNOWN = {"--save-dir", "--lang", "--seed", "--verbose", "--help"};

}  // namespace

TEST(CommandLine, TakesValuesBesideTheOptionOrJoinedToIt) {
    // Fields that a row leaves out keep their defaults, so comparing all five also shows that an
    // option set nothing else. A single dash counts as a value, although it begins like an option.
    const std::vector<std::pair<std::vector<std::string>, CommandLine>> cases = {
        {{}, {}},
        {{"--save-dir", "saves", "--lang", "ja"}, {.saveDir = "saves", .language = Language::Japanese}},
        {{"--save-dir=my saves", "--lang=ko", "--seed=7"},
         {.saveDir = "my saves", .language = Language::Korean, .seed = 7}},
        {{"--save-dir", "-"}, {.saveDir = "-"}},
        {{"--verbose", "--help"}, {.verbose = true, .help = true}},
    };
    for (const auto& [arguments, expected] : cases) {
        const CommandLine options = CommandLine::parse(arguments, KNOWN);
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(options.saveDir, expected.saveDir);
        EXPECT_EQ(options.language, expected.language);
        EXPECT_EQ(options.seed, expected.seed);
        EXPECT_EQ(options.verbose, expected.verbose);
        EXPECT_EQ(options.help, expected.help);
    }
}

// A slip on the command line must not start the game in a folder named after an option.
TEST(CommandLine, EitherProgramRefusesWhatItCannotReadWithItsUsageAndCreatesNothing) {
    // The reason names the first problem. A value that begins with two dashes is refused both
    // beside the option and after the equals sign, so "--save-dir=--verbose" cannot create a
    // folder called "--verbose".
    const std::vector<std::pair<Process::Words, std::string>> cases = {
        {{"--help=x"}, "--help takes no value"},
        {{"--verbose=no"}, "--verbose takes no value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"saves"}, "unknown option saves"},
        {{"--save-dir", "--verbose"}, "--save-dir needs a value"},
        {{"--save-dir=--verbose"}, "--save-dir needs a value"},
        {{"--verbose", "--save-dir"}, "--save-dir needs a value"},
        {{"--lang", "fr"}, "--lang takes en, ja or ko"},
    };
    // Two programs times eight rows make 16 runs. The reasons are the same for both, and just the
    // program's name before them and in the usage differs.
    for (const std::string program : {"marzipan-room", "drive"}) {
        for (const auto& [arguments, reason] : cases) {
            SCOPED_TRACE(program + ' ' + testing::PrintToString(arguments));
            const TempFolder folder;
            // The program starts inside a new empty folder, and the data home points there too. A
            // save folder made from a relative path or in the default place would therefore turn
            // up in it and fail the last check.
            Process::Words command{"env", "-C", folder.path(), BIN_DIR "/" + program};
            command.insert(command.end(), arguments.begin(), arguments.end());
            // Leak detection is off because a leak report at exit would replace the exit code that
            // is compared below.
            Process refused(command, {"XDG_DATA_HOME=" + folder.path().string(), "ASAN_OPTIONS=detect_leaks=0"});

            EXPECT_EQ(refused.finish(), host::EXIT_USAGE);
            // The reason comes first and the usage after it, both on the error stream, which
            // leaves the normal output empty.
            EXPECT_THAT(refused.errors(), testing::StartsWith(program + ": " + reason + "\nusage: " + program));
            EXPECT_EQ(refused.output(), "");
            EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
        }
    }
}
