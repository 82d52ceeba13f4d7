// Filtering mixes in the colour of clear pixels too, and a black one would darken the outline next to it.
#pragma once

#include <cstdint>
#include <span>

namespace host {

inline constexpr uint32_t ALPHA_MASK = 0xFF000000;

/// Gives each clear pixel the colour of a neighbour that shows.
inline void bleedIntoClearPixels(std::span<uint32_t> pixels, size_t width) {
    for (const size_t step : {size_t(1), width}) {
        for (size_t i = step; i < pixels.size(); ++i) {
            uint32_t &before = pixels[i - step], &here = pixels[i];
            if (before == 0 && (here & ALPHA_MASK)) before = here & ~ALPHA_MASK;
            if (here == 0 && (before & ALPHA_MASK)) here = before & ~ALPHA_MASK;
        }
    }
}

}  // namespace host
