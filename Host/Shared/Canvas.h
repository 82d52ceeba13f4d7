// Draws frames with an SDL renderer, one pixel to a point of the design.
#pragma once

#include "Picture.h"

namespace host {

/// What must be drawn again to turn one frame into the next. Empty if they look the same.
engine::Rect changedArea(const engine::Frame& before, const engine::Frame& after);

/// Filtering changes nothing for a picture at its own size, and is slow where no graphics card does it.
void setFiltered(SDL_Texture* texture, bool filtered);

class Canvas {
public:
    Canvas(Renderer renderer, engine::Size size) : renderer(std::move(renderer)), size(size) {}

    /// Draws that part of the frame on the renderer's target, and leaves the rest as it is.
    void draw(const engine::Frame& frame, engine::Rect area);

private:
    SDL_Rect toPixels(engine::Rect area) const;
    /// Whether the quad paints every pixel of its box within its clip over whatever lies below, and where.
    bool isCover(const engine::Quad& quad, SDL_Rect& covered) const;
    bool hides(const engine::Quad& quad, const SDL_Rect& area) const;
    void drawUpright(const engine::Quad& quad, SDL_Texture* texture);
    void drawTurned(const engine::Quad& quad, SDL_Texture* texture);

    Renderer renderer;
    engine::Size size;
};

}  // namespace host
