// Sets text in the game's font, falling back on whichever installed font has a character.
#pragma once

#include "Engine/Platform.h"

namespace host {

/// For one thread at a time. The fonts are found on first use and kept for the rest of the process.
class Typesetter {
public:
    explicit Typesetter(engine::Language language) : language(language) {}

    /// Logs an error for a character that no font has, unless the player typed it.
    engine::Size measure(const std::string& text, const engine::TextStyle& style) const;
    engine::Bitmap render(const std::string& text, const engine::TextStyle& style) const;

private:
    engine::Language language;
};

}  // namespace host
