/*
 * Reads the arguments once from left to right and fills a settings object, throwing at the first
 * argument that does not fit. An option given twice keeps its last value.
 */
#include "CommandLine.h"

#include <charconv>

namespace host {

using engine::Language;

CommandLine CommandLine::parse(const std::vector<std::string>& arguments, const std::set<std::string>& known) {
    CommandLine result;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++, name = argument.substr(0, argument.find('='));
        const bool joined = name != argument;
        // Must run once for an option that needs a value, as it also moves `next` past a separate
        // one. For "--seed=7" the name has 6 characters, so the value starts at 7.
        const auto takeValue = [&] {
            std::string value;
            if (joined) {
                value = argument.substr(name.size() + 1);
            } else if (next != arguments.end()) {
                value = *next++;
            }
            // Catches "--lang=" as well as "--lang" at the very end, since both leave the value
            // empty.
            if (value.empty() || value.starts_with("--")) throw UsageError(name + " needs a value");
            return value;
        };
        const auto takeNoValue = [&] {
            if (joined) throw UsageError(name + " takes no value");
        };

        if (!known.contains(name)) throw UsageError("unknown option " + argument);
        if (name == "--help") {
            takeNoValue();
            result.help = true;
        } else if (name == "--verbose") {
            takeNoValue();
            result.verbose = true;
        } else if (name == "--save-dir") {
            result.saveDir = takeValue();
        } else if (name == "--lang") {
            result.language = languageOf(takeValue());
            if (!result.language) throw UsageError("--lang takes en, ja or ko");
        } else if (name == "--seed") {
            const std::string digits = takeValue();
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result.seed);
            // For "12x" the parse succeeds but stops at the x, so `*end` is not the closing null.
            // A minus sign or a number beyond 32 bits sets `error`.
            if (error != std::errc() || *end) throw UsageError("--seed takes a whole number");
        }
    }
    return result;
}

std::optional<Language> languageOf(std::string_view code) {
    for (const Language language : {Language::English, Language::Japanese, Language::Korean}) {
        if (code == codeOf(language)) return language;
    }
    return {};
}

}  // namespace host
