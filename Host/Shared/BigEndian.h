// Numbers in the headers of picture and sound files.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

/// Bytes beyond the end count as 0.
inline uint32_t bigEndian(std::string_view bytes, size_t offset, size_t length) {
    uint32_t number = 0;
    for (size_t i = offset; i < offset + length; ++i) number = number << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
    return number;
}

}  // namespace host
