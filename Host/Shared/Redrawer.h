// Turns what the renderer's target shows into the next frame, redrawing only what changed.
#pragma once

#include <optional>

#include "Canvas.h"

namespace host {

class Redrawer {
public:
    Redrawer(Renderer renderer, engine::Size size) : renderer(std::move(renderer)), size(size) {}

    /// Does nothing, and returns false, if the target shows just that already.
    bool show(engine::Frame frame);
    /// For when the target has lost what it showed.
    void forget();
    /// How many of the frame's first quads were copied from the backdrop.
    size_t backdropQuads() const { return backdropSize; }

private:
    void makeBackdrop(std::span<const engine::Quad> quads);

    Renderer renderer;
    engine::Size size;
    std::optional<engine::Frame> shown;
    /// The first quads of the frame shown, drawn on the whole screen, while the frames that follow keep them: a still
    /// scene under a panel that fades in is drawn once, not in every frame of the fade.
    Texture backdrop;
    size_t backdropSize = 0;
};

}  // namespace host
