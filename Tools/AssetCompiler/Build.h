// Turns the Assets folder into the folder that the game reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assets {

struct BuildReport {
    int redone = 0;  ///< drawings that had to be cut anew
    std::vector<std::string> errors;
};

/// Builds `source` into `target`/res on all cores, redoing only what changed, and deletes what no source makes
/// any more. `version` identifies the compiler: another one redoes everything.
BuildReport build(const std::filesystem::path& source, const std::filesystem::path& target, const std::string& version);

}  // namespace assets
