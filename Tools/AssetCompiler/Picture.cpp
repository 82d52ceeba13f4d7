/*
 * Renders elements of an SVG drawing through librsvg onto cairo surfaces, crops them and writes
 * them as .pix, JPEG or PNG. A Renderer parses the drawing's text once; each render then makes a
 * blank Picture aligned to whole pixels and draws on it through canvasOn. A Picture pairs a
 * surface with its place in drawing units. The density is not stored but worked out again as
 * surface width over place width, so the two must change together.
 */
#include "Picture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "Host/Shared/Bleed.h"
#include "Host/Shared/PixFile.h"

// Needs <cstdio> first.
#include <jpeglib.h>

namespace assets {
namespace {

// A borrowed view of an ARGB32 surface: premultiplied colour with alpha in the top byte. It must
// not outlive the surface. Indexing by width alone works because cairo's rows have no padding at
// four bytes a pixel.
struct Pixels {
    explicit Pixels(cairo_surface_t* surface)
        : width(cairo_image_surface_get_width(surface)), height(cairo_image_surface_get_height(surface)) {
        // Cairo may hold drawing back, so it has to be flushed before the memory is read.
        cairo_surface_flush(surface);
        data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    }

    uint32_t at(int x, int y) const { return data[y * width + x]; }

    int width, height;
    const uint32_t* data;
};

[[noreturn]] void fail(GError* error) {
    // Copied first, because g_error_free releases the message too.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

bool writeJpeg(const Pixels& pixels, const std::filesystem::path& file) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;

    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, out);
    jpeg.image_width = pixels.width;
    jpeg.image_height = pixels.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    // Colour at full resolution, or the outlines get fringes.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(3 * pixels.width);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Adding 255 - alpha to a premultiplied channel lays the pixel over white. Black at
            // alpha 128 gives 0 + 127 = 127. The sum stays within 255 because a premultiplied
            // channel never exceeds its alpha.
            const uint32_t pixel = pixels.at(x, y), white = 255 - (pixel >> 24);
            for (int c = 0; c < 3; ++c) row[3 * x + c] = (pixel >> (16 - 8 * c) & 255) + white;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return std::fclose(out) == 0;
}

bool writePix(const Pixels& pixels, const std::filesystem::path& file) {
    std::vector<uint32_t> straight(pixels.data, pixels.data + pixels.width * pixels.height);
    for (uint32_t& pixel : straight) {
        const uint32_t alpha = pixel >> 24;
        // Clear and opaque pixels are the same in both forms, and skipping alpha 0 avoids a
        // division by zero.
        if (alpha == 0 || alpha == 255) continue;
        // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 becomes (16320 + 64)
        // / 128 = 128.
        const auto channel = [&](int shift) { return ((pixel >> shift & 255) * 255 + alpha / 2) / alpha << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    host::bleedIntoClearPixels(straight, pixels.width);
    std::ofstream out(file, std::ios::binary);
    out << host::pix::pack({uint32_t(pixels.width), uint32_t(pixels.height)}, straight);
    // Flushed here so that a late write error still shows in the result.
    return bool(out.flush());
}

// The extension comes separately because `file` is a draft whose name ends in a thread id. An
// extension other than .pix and .jpg gives a PNG.
bool write(cairo_surface_t* surface, const std::filesystem::path& file, const std::string& extension) {
    if (extension == ".pix") return writePix(Pixels(surface), file);
    if (extension == ".jpg") return writeJpeg(Pixels(surface), file);
    return cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

Picture Picture::blank(Box area, double density) {
    // Keeps rounding noise from adding a row or column: at density 1, a left edge of 9.9995
    // becomes 10, not 9, and a right edge of 16.0004 stays 16, not 17. Real fractions still widen:
    // 10.2 to 15.7 covers pixels 10 to 16.
    constexpr double SLACK = 1e-3;
    const double left = std::floor(area.x * density + SLACK), top = std::floor(area.y * density + SLACK);
    const int width = int(std::ceil((area.x + area.width) * density - SLACK) - left);
    const int height = int(std::ceil(area.bottom() * density - SLACK) - top);
    return {{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy},
            {left / density, top / density, width / density, height / density}};
}

Picture Picture::trimmed() const {
    const Pixels pixels(surface.get());
    // The limits start inside out, so the first drawn pixel sets them all, and `right` stays -1 if
    // there is none.
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Premultiplied, a fully transparent pixel is zero in all four bytes.
            if (pixels.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};

    // Turns pixel limits back into drawing units. At density 2 with place.x 10, pixels 3 to 8 give
    // x = 11.5 and width 3, which `blank` turns into 6 pixels on the same grid.
    const double density = pixels.width / place.width;
    Picture result = blank(
        {place.x + left / density, place.y + top / density, (right - left + 1) / density, (bottom - top + 1) / density},
        density);
    const Canvas canvas(cairo_create(result.surface.get()), cairo_destroy);
    // This canvas is unscaled, so the offsets are in pixels. Whole-pixel shifts copy without
    // resampling.
    cairo_set_source_surface(canvas.get(), surface.get(), -left, -top);
    cairo_paint(canvas.get());
    return result;
}

std::string Picture::contentName() const {
    // The size is part of the name because the hash sees only a run of bytes: 2x8 and 4x4 pictures
    // of one colour would hash alike.
    const Pixels pixels(surface.get());
    return fingerprint({reinterpret_cast<const char*>(pixels.data), size_t(4) * pixels.width * pixels.height}) + '-' +
           std::to_string(pixels.width) + 'x' + std::to_string(pixels.height) + ".pix";
}

void Picture::save(const std::filesystem::path& file) const {
    // Two views may write the picture they share at the same moment.
    std::ostringstream draft;
    draft << file.string() << '.' << std::this_thread::get_id();
    if (!write(surface.get(), draft.str(), file.extension())) throw std::runtime_error("cannot write " + file.string());
    // The draft lies in the same folder, so the rename replaces the file in one step and a reader
    // never meets half a picture.
    std::filesystem::rename(draft.str(), file);
}

Renderer::Renderer(const Drawing& drawing, Box view) : bounds(view) {
    const std::string text = drawing.text(view);
    GError* error = nullptr;
    RsvgHandle* loaded = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!loaded) fail(error);
    // The handle is owned from here on, so it is released even if the stylesheet below fails.
    handle = {loaded, g_object_unref};

    // Clipped one by one, stacked shapes would all show through along the clip's soft edge, as a hairline.
    constexpr std::string_view STYLE = "[clip-path] { isolation: isolate }";
    if (!rsvg_handle_set_stylesheet(loaded, reinterpret_cast<const guint8*>(STYLE.data()), STYLE.size(), &error)) {
        fail(error);
    }
}

Picture Renderer::render(const std::string& id, Box area, double density) const {
    Picture picture = Picture::blank(area, density);
    // The viewport is the whole view, not `area`: librsvg places the element as it lies in the
    // document, and the canvas shifts the wanted part onto the picture.
    const RsvgRectangle viewport{bounds.x, bounds.y, bounds.width, bounds.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(handle.get(), canvasOn(picture).get(), id.empty() ? nullptr : ('#' + id).c_str(),
                                  &viewport, &error)) {
        fail(error);
    }
    return picture;
}

Canvas canvasOn(const Picture& picture) {
    Canvas canvas(cairo_create(picture.surface.get()), cairo_destroy);
    const double density = cairo_image_surface_get_width(picture.surface.get()) / picture.place.width;
    // Scale comes before translate, so a point lands at (point - place) * density: x 11.5 with
    // place.x 10 at density 2 is pixel 3.
    cairo_scale(canvas.get(), density, density);
    cairo_translate(canvas.get(), -picture.place.x, -picture.place.y);
    return canvas;
}

std::string fingerprint(std::string_view bytes) {
    std::ostringstream text;
    text << std::hex << std::hash<std::string_view>()(bytes);
    return text.str();
}

}  // namespace assets
