/*
 * Stands in for a window: requests to open one are only noted, and text and pictures go to the
 * shared typesetter and picture code. A frame is drawn when asked for, by a software renderer into
 * a surface in memory, and its pixels are read back into a bitmap.
 */
#include "OffScreen.h"

#include <SDL_image.h>

#include "Host/Shared/Canvas.h"

namespace host {

using namespace engine;

Bitmap OffScreen::draw(const Frame& frame) {
    Bitmap bitmap{int(designSize.width), int(designSize.height), {}};
    bitmap.pixels.resize(size_t(bitmap.width) * bitmap.height);
    // Made at the first draw and then kept, together with a surface of the design size at that
    // moment.
    if (!renderer) {
        SDL_Surface* screen =
            SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGB888);
        // The renderer draws into the surface, so the deleter destroys the renderer first and
        // frees the surface after it.
        renderer.reset(SDL_CreateSoftwareRenderer(screen), [screen](SDL_Renderer* unused) {
            SDL_DestroyRenderer(unused);
            SDL_FreeSurface(screen);
        });
    }
    Canvas(renderer, designSize).draw(frame, Rect::at({}, designSize));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * int(sizeof(Color)));
    return bitmap;
}

void OffScreen::openWindow(const std::string& title, Size size, SurfaceBits bits) { opened = {title, size, bits}; }

std::shared_ptr<Image> OffScreen::decode(std::string bytes) const { return Picture::open(std::move(bytes)); }

std::shared_ptr<Image> OffScreen::upload(const Bitmap& bitmap) { return Picture::copyOf(bitmap); }

Size OffScreen::measureText(const std::string& text, const TextStyle& style) { return typesetter.measure(text, style); }

Bitmap OffScreen::renderText(const std::string& text, const TextStyle& style) { return typesetter.render(text, style); }

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = viewOf(bitmap);
    // IMG_SavePNG returns 0 on success; without a surface the answer is false.
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace host
