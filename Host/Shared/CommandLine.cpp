#include "CommandLine.h"

#include <charconv>
#include <stdexcept>

namespace host {

using engine::Language;

CommandLine CommandLine::parse(const std::vector<std::string>& arguments, const std::set<std::string>& known) {
    CommandLine result;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++, name = argument.substr(0, argument.find('='));
        const auto takeValue = [&] {
            std::string value;
            if (name != argument) {
                value = argument.substr(name.size() + 1);
            } else if (next != arguments.end()) {
                value = *next++;
            }
            if (value.empty()) throw std::runtime_error(name + " needs a value");
            return value;
        };

        if (!known.contains(name)) throw std::runtime_error("unknown option " + argument + "; try --help");
        if (name == "--help") {
            result.help = true;
        } else if (name == "--verbose") {
            result.verbose = true;
        } else if (name == "--save-dir") {
            result.saveDir = takeValue();
        } else if (name == "--lang") {
            result.language = languageOf(takeValue());
            if (!result.language) throw std::runtime_error("--lang takes en, ja or ko");
        } else if (name == "--seed") {
            const std::string digits = takeValue();
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result.seed);
            if (error != std::errc() || *end) throw std::runtime_error("--seed takes a whole number");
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
