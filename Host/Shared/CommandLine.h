// The options of the two programs.
#pragma once

#include <filesystem>
#include <set>

#include "Engine/Platform.h"

namespace host {

struct CommandLine {
    /// Takes "--name value" and "--name=value". Throws one line for an option that is not among `known`, or a bad
    /// value.
    static CommandLine parse(const std::vector<std::string>& arguments, const std::set<std::string>& known);

    std::filesystem::path saveDir;
    std::optional<engine::Language> language;
    uint32_t seed = 1;
    bool verbose = false, help = false;
};

/// Of a code such as "ko".
std::optional<engine::Language> languageOf(std::string_view code);

}  // namespace host
