/*
 * Cuts, joins and rewrites texts and rounds numbers, keeping no state of its own. Replacing is
 * built from the other two: the text is split at the search string and the pieces are joined again
 * with the replacement.
 */
#include "Quorin/Common.h"

#include <cmath>
#include <cstdlib>

namespace Quorin::Common {

std::string to_string(const std::vector<char>* characters) { return {characters->begin(), characters->end()}; }

int stoi(const std::string& text) { return int(std::strtol(text.c_str(), nullptr, 10)); }

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
    // An empty delimiter would be found at `start` without moving past it, and the loop below
    // would never end.
    if (delimiter.empty()) return {text};
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(delimiter, start)) != text.npos; start = end + delimiter.size()) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement) {
    return joinStrings(splitString(text, search), replacement);
}

bool isEmptyString(const std::string& text) { return text.find_first_not_of(" \t\n\r\v\f") == text.npos; }

// Floor, unlike a plain cast, also rounds negatives properly: -18 gives floor(-1.3) = -2 and so
// -20, where a cast would give -10.
int round(int number) { return 10 * int(std::floor((float(number) + 5) / 10)); }

engine::Rect rectAdd(engine::Rect rect, engine::Vec2 offset) {
    return engine::Rect::at(rect.origin() + offset, rect.size());
}

}  // namespace Quorin::Common
