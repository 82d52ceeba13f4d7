/*
 * Reads the environment variables that give the player's language and data folder, checks links
 * before they are opened, and reports a failed start in a box when there is no terminal.
 */
#include "Environment.h"

#include <unistd.h>

#include <algorithm>

#include "Host/Shared/CommandLine.h"
#include "MessageBox.h"

namespace host {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

engine::Language localeLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        // The first variable that is set decides, even if its language is unknown, which gives
        // English. "de_DE.UTF-8" is cut to "de", and of a list such as "fr:de" only "fr" counts.
        return languageOf(locale.substr(0, locale.find_first_of("_.@:"))).value_or(engine::Language::English);
    }
    return engine::Language::English;
}

std::filesystem::path defaultSaveDir() {
    constexpr auto FOLDER = "marzipan-room";
    const std::filesystem::path data = variable("XDG_DATA_HOME"), home = variable("HOME");
    if (data.is_absolute()) return data / FOLDER;
    if (home.empty()) throw std::runtime_error("no home folder to save in; name one with --save-dir");
    return home / ".local/share" / FOLDER;
}

// Spaces and control characters are refused as well. Compared as unsigned, the bytes of UTF-8
// letters are above the space and pass.
bool isWebLink(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

void showWhyItCannotStart(const std::string& reason) {
    if (!isatty(STDERR_FILENO)) showMessageBox("The Marzipan Room cannot start", reason, engine::Language::English);
}

}  // namespace host
