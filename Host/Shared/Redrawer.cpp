/*
 * Paints a new frame over the last one by redrawing only the area that differs. Leading quads that
 * stay the same can be kept in a texture, so that later frames copy them and draw only what lies
 * in front. show decides between the two ways and calls makeBackdrop when keeping them pays;
 * forget drops the remembered frame, so that the next show paints the whole screen.
 */
#include "Redrawer.h"

#include <algorithm>

namespace host {

using namespace engine;

bool Redrawer::show(Frame frame) {
    const Rect screen = Rect::at({}, size);
    const Rect changed = shown ? changedArea(*shown, frame) : screen;
    if (changed.isEmpty()) return false;
    const size_t kept = shown ? size_t(std::ranges::mismatch(*shown, frame).in1 - shown->begin()) : 0;
    // The backdrop holds the first quads of the old frame. With five in it, a first difference at
    // index 3 makes it stale, and one at index 5 leaves it valid.
    if (backdropSize > kept) backdropSize = 0;

    Canvas canvas(renderer, size);
    const std::span<const Quad> quads(frame);
    const SDL_Rect part = canvas.toPixels(changed.intersection(screen)), whole = canvas.toPixels(screen);
    // When the whole screen is redrawn, the kept quads cost no more there than here, unless those in front hide them.
    const bool redrawsKeptQuads = kept > 0 && SDL_RectEquals(&part, &whole) && canvas.firstShown(quads, screen) < kept;
    if (backdropSize == 0 && redrawsKeptQuads) makeBackdrop(quads.first(kept));

    if (backdropSize > 0) {
        SDL_SetTextureBlendMode(backdrop.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), backdrop.get(), &part, &part);
        canvas.draw(quads.subspan(backdropSize), changed, true);
    } else {
        canvas.draw(quads, changed);
    }
    shown = std::move(frame);
    return true;
}

void Redrawer::forget() {
    shown.reset();
    backdropSize = 0;
}

// Leaves backdropSize at 0 if the texture cannot be made or drawn on, and show then draws all
// quads directly.
void Redrawer::makeBackdrop(std::span<const Quad> quads) {
    SDL_Texture* const target = SDL_GetRenderTarget(renderer.get());
    Uint32 format = SDL_PIXELFORMAT_RGB888;
    if (target) SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    if (!backdrop) {
        backdrop.reset(
            SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_TARGET, int(size.width), int(size.height)));
    }
    if (!backdrop || SDL_SetRenderTarget(renderer.get(), backdrop.get()) != 0) return;
    Canvas(renderer, size).draw(quads, Rect::at({}, size));
    SDL_SetRenderTarget(renderer.get(), target);
    backdropSize = quads.size();
}

}  // namespace host
