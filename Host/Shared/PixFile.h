// The file of a picture that is cut from a layout: plain pixels under Zstandard. It is read some twenty times faster
// than a PNG, which is what lets a view open within a frame. The asset compiler writes it with this same header.
#pragma once

#include <zstd.h>

#include <span>
#include <string>

#include "BigEndian.h"
#include "Owned.h"

/// "PIX1", the width and the height in four bytes each, and one Zstandard frame. Pixels are 0xAARRGGBB in the
/// machine's byte order, not premultiplied, in rows from the top.
namespace host::pix {

inline constexpr std::string_view MAGIC = "PIX1";
inline constexpr size_t WIDTH_AT = 4, HEIGHT_AT = 8, PIXELS_AT = 12;

struct Dimensions {
    uint32_t width = 0, height = 0;
};

inline std::string pack(Dimensions size, std::span<const uint32_t> pixels) {
    std::string file(MAGIC);
    for (const uint32_t number : {size.width, size.height}) {
        for (const int shift : {24, 16, 8, 0}) file += char(number >> shift);
    }
    const size_t room = ZSTD_compressBound(pixels.size_bytes());
    file.resize(PIXELS_AT + room);
    const Owned<ZSTD_CCtx, ZSTD_freeCCtx> packer(ZSTD_createCCtx());
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, true);
    file.resize(PIXELS_AT + ZSTD_compress2(packer.get(), &file[PIXELS_AT], room, pixels.data(), pixels.size_bytes()));
    return file;
}

/// Zero unless it is such a file, and all there.
inline Dimensions dimensionsOf(std::string_view file) {
    if (!file.starts_with(MAGIC) || file.size() < PIXELS_AT) return {};
    const Dimensions size{bigEndian(file, WIDTH_AT, 4), bigEndian(file, HEIGHT_AT, 4)};
    const std::string_view frame = file.substr(PIXELS_AT);
    const bool whole =
        ZSTD_findFrameCompressedSize(frame.data(), frame.size()) == frame.size() &&
        ZSTD_getFrameContentSize(frame.data(), frame.size()) == sizeof(uint32_t) * size.width * size.height;
    return whole ? size : Dimensions();
}

/// Of a file that has dimensions. False if it is corrupt.
inline bool unpack(std::string_view file, std::span<uint32_t> pixels) {
    file.remove_prefix(PIXELS_AT);
    return ZSTD_decompress(pixels.data(), pixels.size_bytes(), file.data(), file.size()) == pixels.size_bytes();
}

}  // namespace host::pix
