// Draws frames with an SDL renderer, one pixel to a point of the design.
#pragma once

#include <span>

#include "Picture.h"

namespace host {

/// What must be drawn again to turn one frame into the next. Empty if they look the same.
engine::Rect changedArea(const engine::Frame& before, const engine::Frame& after);

/// Filtering changes nothing for a picture at its own size, and is slow where no graphics card does it.
void setFiltered(SDL_Texture* texture, bool filtered);

class Canvas {
public:
    Canvas(Renderer renderer, engine::Size size) : renderer(std::move(renderer)), size(size) {}

    /// Draws that part of the quads on the renderer's target, and leaves the rest as it is. Unless one of them hides
    /// the whole part, they go over black or, `overTarget`, over what the target holds there.
    void draw(std::span<const engine::Quad> quads, engine::Rect area, bool overTarget = false);
    /// The first of the quads that shows in that part, or their number if none does.
    size_t firstShown(std::span<const engine::Quad> quads, engine::Rect area);
    /// The pixels that drawing that area touches.
    SDL_Rect toPixels(engine::Rect area) const;

private:
    struct Shown {
        const engine::Quad* quad;
        SDL_Texture* texture;
        SDL_Rect clip;
    };
    /// From front to back, and without what those in front hide. `hidden`: whether they hide the whole part.
    std::vector<Shown> plan(std::span<const engine::Quad> quads, const SDL_Rect& part, bool& hidden);
    /// Whether the quad paints every pixel of its box within its clip over whatever lies below, and where.
    bool isCover(const engine::Quad& quad, SDL_Rect& covered) const;
    bool hides(const engine::Quad& quad, const SDL_Rect& area) const;
    void drawUpright(const engine::Quad& quad, SDL_Texture* texture);
    void drawTurned(const engine::Quad& quad, SDL_Texture* texture);

    Renderer renderer;
    engine::Size size;
};

}  // namespace host
