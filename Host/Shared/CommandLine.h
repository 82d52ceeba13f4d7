// The options of the two programs.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>

#include "Engine/Platform.h"

namespace host {

/// A command line that cannot be read. The program shows its usage and ends with `EXIT_USAGE`, before it does
/// anything else.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
inline constexpr int EXIT_USAGE = 2;

struct CommandLine {
    /// Takes "--name value" and "--name=value". Throws a `UsageError` of one line for an option that is not among
    /// `known`, a value given to an option that takes none, and a missing or bad value. A value may not begin with
    /// "--", which is most likely the next option.
    static CommandLine parse(const std::vector<std::string>& arguments, const std::set<std::string>& known);

    std::filesystem::path saveDir;
    std::optional<engine::Language> language;
    uint32_t seed = 1;
    bool verbose = false, help = false;
};

/// Of a code such as "ko".
std::optional<engine::Language> languageOf(std::string_view code);

}  // namespace host
