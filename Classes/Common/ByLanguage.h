// Picks the text that the player can read.
#pragma once

#include "Common/EngineNames.h"

/// Every language but Japanese and Korean gets the English.
inline const char* byLanguage(const char* english, const char* japanese, const char* korean) {
    if (currentLanguage() == Language::Japanese) return japanese;
    return currentLanguage() == Language::Korean ? korean : english;
}
