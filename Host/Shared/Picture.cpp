/*
 * Takes an image from file bytes or a bitmap to pixels and then to a texture, emptying each stage
 * once the next has been tried. A non-empty `file` means that nothing is decoded yet, and non-null
 * `pixels` wait to be uploaded. `textureFor` runs whatever steps remain, so decoding earlier only
 * moves the work forward. A .pix may unpack on another thread, whose result `decode` collects
 * through the future.
 */
#include "Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>
#include <system_error>
#include <utility>

#include "BigEndian.h"
#include "Bleed.h"
#include "Engine/Log.h"
#include "PixFile.h"

namespace host {
namespace {

using engine::Size;

/// What every renderer takes without converting it again.
constexpr auto FORMAT = SDL_PIXELFORMAT_ARGB8888;

Size sizeOfPng(std::string_view file) {
    // Checking the end too turns away a file that was cut short, without decoding it. The size
    // follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, hence offset 16.
    if (!file.starts_with("\x89PNG") || !file.ends_with("IEND\xAE\x42\x60\x82")) return {};
    return {float(bigEndian(file, 16, 4)), float(bigEndian(file, 20, 4))};
}

Size sizeOfJpeg(std::string_view file) {
    if (!file.starts_with("\xFF\xD8") || !file.ends_with("\xFF\xD9")) return {};
    // A segment's length counts its own two bytes but not the marker's, hence the extra 2: a
    // segment at 2 with length 16 leads to 20.
    for (size_t segment = 2; segment < file.size(); segment += 2 + bigEndian(file, segment + 2, 2)) {
        const uint32_t marker = bigEndian(file, segment, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        // Height comes before width here, after the marker, the length and one byte of sample
        // precision.
        if (startsFrame) return {float(bigEndian(file, segment + 7, 2)), float(bigEndian(file, segment + 5, 2))};
    }
    return {};
}

Size sizeOf(std::string_view file) {
    if (const auto [width, height] = pix::dimensionsOf(file); width > 0) return {float(width), float(height)};
    const Size png = sizeOfPng(file);
    return png == Size() ? sizeOfJpeg(file) : png;
}

std::span<uint32_t> pixelsOf(SDL_Surface& surface) {
    // Treats the rows as one run, which holds because rows of four-byte pixels have no padding.
    return {static_cast<uint32_t*>(surface.pixels), size_t(surface.w) * surface.h};
}

/// In blocks of a fixed size, which the compiler turns into vector instructions, up to the first block with a pixel
/// that lets what lies below show through.
bool allOpaque(std::span<const uint32_t> pixels) {
    constexpr size_t BLOCK = 1024;
    size_t start = 0;
    for (; start + BLOCK <= pixels.size(); start += BLOCK) {
        uint32_t alpha = ALPHA_MASK;
        // One pixel of alpha 0x80 among others of 0xFF leaves 0x80, which no longer equals the
        // mask.
        for (size_t i = 0; i < BLOCK; ++i) alpha &= pixels[start + i];
        if (alpha != ALPHA_MASK) return false;
    }
    // The remainder has at most 1023 pixels. Alpha is the top byte, so comparing the whole pixel
    // is enough.
    return std::ranges::all_of(pixels.subspan(start), [](uint32_t pixel) { return pixel >= ALPHA_MASK; });
}

Surface converted(const Surface& surface) {
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface.get(), FORMAT, 0) : nullptr);
}

/// Its pixels are left as they come, where SDL would clear them first: for a picture that fills them all.
Surface unfilled(int width, int height) {
    const int pitch = width * int(sizeof(uint32_t));
    void* pixels = SDL_SIMDAlloc(size_t(pitch) * size_t(height));
    Surface surface(pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, FORMAT) : nullptr);
    if (!surface) {
        // Without a surface nothing owns the pixels yet, so they are released here.
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    // With SDL_PREALLOC set, SDL_FreeSurface would leave the pixels alone. The other flag makes it
    // release them with SDL_SIMDFree, as memory from SDL_SIMDAlloc needs.
    surface->flags = (surface->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;  // so that they go with the surface
    return surface;
}

Surface load(std::string_view file) {
    if (const auto [width, height] = pix::dimensionsOf(file); width > 0) {
        Surface surface = unfilled(int(width), int(height));
        return surface && pix::unpack(file, pixelsOf(*surface)) ? std::move(surface) : nullptr;
    }
    // SDL_image would set itself up on first use, but not safely on two threads at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    Surface surface = converted(Surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_TRUE)));
    if (surface) bleedIntoClearPixels(pixelsOf(*surface), surface->w);
    return surface;
}

Surface viewOf(const engine::Bitmap& bitmap, SDL_Rect area) {
    // Nothing is copied, so the bitmap must outlive the surface. In a bitmap 100 wide, an area at
    // (10, 5) starts at pixel 510, and the pitch stays that of the full row, 400 bytes.
    auto* first = const_cast<engine::Color*>(bitmap.pixels.data()) + area.y * bitmap.width + area.x;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        first, area.w, area.h, 32, bitmap.width * int(sizeof(engine::Color)), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Surface viewOf(const engine::Bitmap& bitmap) { return viewOf(bitmap, {0, 0, bitmap.width, bitmap.height}); }

std::shared_ptr<Picture> Picture::open(std::string bytes) {
    const Size size = sizeOf(bytes);
    if (size == Size()) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->dimensions = size;
    picture->file = std::move(bytes);
    return picture;
}

std::shared_ptr<Picture> Picture::copyOf(const engine::Bitmap& bitmap) {
    auto picture = std::make_shared<Picture>();
    picture->dimensions = {float(bitmap.width), float(bitmap.height)};
    // The conversion makes pixels of its own, so the bitmap may go afterwards. An empty bitmap
    // gives a picture without pixels.
    if (!bitmap.pixels.empty()) picture->pixels = converted(viewOf(bitmap));
    return picture;
}

Picture::Unpacked Picture::unpack(std::string_view file) {
    Surface pixels = load(file);
    const bool opaque = pixels && allOpaque(pixelsOf(*pixels));
    return {std::move(pixels), opaque};
}

bool Picture::decode() {
    // `get` waits for the thread and leaves the future invalid. Only after that may `file` be
    // emptied, as the thread reads it. A corrupt file is emptied too, so `textureFor` does not try
    // it again.
    Unpacked unpacked = unpacking.valid() ? unpacking.get() : unpack(file);
    file = {};
    pixels = std::move(unpacked.pixels);
    opaque = unpacked.opaque;
    return bool(pixels);
}

// Only the unpacking is left to the thread. Its pixels come from this thread's memory, as those of other pictures do,
// which the threads' own would leave scattered.
bool Picture::decodeInBackground() {
    const auto [width, height] = pix::dimensionsOf(file);
    Surface surface = width > 0 ? unfilled(int(width), int(height)) : nullptr;
    if (!surface) return false;
    try {
        // The thread reads `file` and writes only to the surface it was given, so no lock is
        // needed as long as `file` stays untouched until `get`.
        unpacking = std::async(std::launch::async, [this, surface = std::move(surface)]() mutable -> Unpacked {
            if (!pix::unpack(file, pixelsOf(*surface))) return {};
            const bool opaque = allOpaque(pixelsOf(*surface));
            return {std::move(surface), opaque};
        });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

SDL_Texture* Picture::textureFor(const Renderer& target) {
    if (!file.empty() && !decode())
        engine::log::error("corrupt picture of %g x %g", dimensions.width, dimensions.height);
    // Moving the pixels out leaves the member null, so later calls skip the upload and return the
    // same texture. `target` matters only when there are pixels to upload.
    if (const Surface source = std::move(pixels)) {
        renderer = target;
        texture.reset(SDL_CreateTexture(renderer.get(), FORMAT, SDL_TEXTUREACCESS_STATIC, source->w, source->h));
        SDL_UpdateTexture(texture.get(), nullptr, source->pixels, source->pitch);
    }
    return texture.get();
}

void Picture::update(const engine::Bitmap& bitmap, engine::Rect area) {
    if (!texture) {
        // The whole bitmap is converted, whatever the area, because these pixels replace all that
        // were waiting for the first upload.
        pixels = converted(viewOf(bitmap));
        return;
    }
    const SDL_Rect part{int(area.x), int(area.y), int(area.width), int(area.height)};
    // The same rectangle picks the source pixels and their place in the texture, so the bitmap
    // must match the texture in size.
    if (const Surface source = converted(viewOf(bitmap, part))) {
        SDL_UpdateTexture(texture.get(), &part, source->pixels, source->pitch);
    }
}

}  // namespace host
