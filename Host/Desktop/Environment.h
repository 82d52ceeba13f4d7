// What the player's desktop is set up for, and what may be asked of it.
#pragma once

#include <filesystem>

#include "Engine/Platform.h"

namespace host {

engine::Language localeLanguage();
/// In the user's data folder. Throws one line if the user has no home.
std::filesystem::path defaultSaveDir();
/// The desktop would open a file or start a program just as readily, so only these are passed on.
bool isWebLink(std::string_view url);
/// Started from a launcher, the game has no terminal to show standard error, so the reason is also shown in a box
/// if standard error is not a terminal. Returns once the box is closed or the process is asked to end, or at once if
/// none can be shown.
void showWhyItCannotStart(const std::string& reason);

}  // namespace host
