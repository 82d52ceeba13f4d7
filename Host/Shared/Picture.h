// An image as SDL draws it. It puts off each costly step until it is needed: file, then pixels, then texture.
#pragma once

#include <SDL.h>

#include <future>

#include "Engine/Platform.h"
#include "Owned.h"

namespace host {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
/// Shared by its textures, which must go first.
using Renderer = std::shared_ptr<SDL_Renderer>;

/// A surface on the bitmap's own pixels.
Surface viewOf(const engine::Bitmap& bitmap);

class Picture : public engine::Image {
public:
    /// Reads no more than the size. Null unless the bytes begin and end as a .pix, PNG or JPEG file does.
    static std::shared_ptr<Picture> open(std::string bytes);
    static std::shared_ptr<Picture> copyOf(const engine::Bitmap& bitmap);

    /// False if the file turns out to be corrupt. Safe on another thread until the picture is first drawn.
    bool decode();
    /// Decodes a .pix on a thread of its own, which the first drawing waits for, so that large pictures unpack side by
    /// side. False, with nothing done, for another kind of file or when no thread can be had.
    bool decodeInBackground();
    /// Null if there is nothing to draw.
    SDL_Texture* textureFor(const Renderer& target);
    /// Known once it is decoded.
    bool isOpaque() const { return opaque; }

    engine::Size size() const override { return dimensions; }
    void update(const engine::Bitmap& bitmap, engine::Rect area) override;

private:
    struct Unpacked {
        Surface pixels;
        bool opaque = false;
    };
    static Unpacked unpack(std::string_view file);

    engine::Size dimensions;
    bool opaque = false;
    std::string file;
    std::future<Unpacked> unpacking;  ///< reads the file, so is declared after it and waited for before it goes
    Surface pixels;
    Renderer renderer;
    Texture texture;
};

}  // namespace host
