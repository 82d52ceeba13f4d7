// Pixels cut from a drawing, and the files they are saved as.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Drawing.h"

struct _RsvgHandle;

namespace assets {

struct Picture {
    std::shared_ptr<cairo_surface_t> surface;  ///< null when nothing was drawn
    Box place;                                 ///< where it lies in its drawing

    /// A transparent picture over `area`, widened to whole pixels.
    static Picture blank(Box area, double density = 1);

    /// Without its transparent margins.
    Picture trimmed() const;
    /// A file name that follows from the pixels, so that views share the pictures they have in common.
    std::string contentName() const;
    /// As .pix, JPEG or PNG, by the extension.
    void save(const std::filesystem::path& file) const;
};

/// Draws single elements of a drawing as it stood when the renderer was made.
class Renderer {
public:
    explicit Renderer(const Drawing& drawing) : Renderer(drawing, drawing.bounds()) {}
    /// For art that reaches beyond the drawing: the library loses whatever is translucent outside `view`.
    Renderer(const Drawing& drawing, Box view);

    /// The element with this id, or everything if the id is empty.
    Picture render(const std::string& id, Box area, double density = 1) const;

private:
    std::shared_ptr<_RsvgHandle> handle;
    Box bounds;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A context that draws on `picture` in the coordinates of its drawing.
Canvas canvasOn(const Picture& picture);

/// A short text that differs when the bytes do.
std::string fingerprint(std::string_view bytes);

}  // namespace assets
