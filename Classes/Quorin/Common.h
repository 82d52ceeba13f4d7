// Small helpers for texts and numbers.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Geometry.h"

namespace Quorin::Common {

/// A whole number or an id, in decimal.
template <class Number>
requires std::is_integral_v<Number> || std::is_enum_v<Number> std::string to_string(Number value) {
    return std::to_string(static_cast<long long>(value));
}
std::string to_string(const std::vector<char>* characters);

/// The number that the text begins with, or 0.
int stoi(const std::string& text);

/// Empty pieces count, so there is always at least one.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator);
/// Replaces every occurrence, but none within a replacement.
std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement);
/// Whether there is nothing but white space.
bool isEmptyString(const std::string& text);

/// To the nearest ten, halves upward.
int round(int number);
engine::Rect rectAdd(engine::Rect rect, engine::Vec2 offset);

}  // namespace Quorin::Common
