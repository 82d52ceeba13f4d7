/*
 * Draws the cut pieces of a drawing back onto one grey picture, with cairo for images and Pango
 * for text. A sheet's pictures are laid down one after another; a layout is walked recursively,
 * parents first, so that children lie on top and inherit transforms and opacity. The walk uses up
 * the overrides in its copy of the options, and one that is left at the end raises an error.
 */
#include "Preview.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <numbers>

namespace assets {
namespace {

void setColor(cairo_t* canvas, Rgb color, double alpha = 1) {
    cairo_set_source_rgba(canvas, color[0] / 255.0, color[1] / 255.0, color[2] / 255.0, alpha);
}

void paint(cairo_t* canvas, const Picture& picture, double alpha = 1, Rgb tint = {255, 255, 255}) {
    cairo_surface_t* surface = picture.surface.get();
    const double scale = picture.place.width / cairo_image_surface_get_width(surface);
    // The group gathers picture and tint, so that alpha applies once to both. Popping it also
    // undoes the translation and scale.
    cairo_push_group(canvas);
    cairo_translate(canvas, picture.place.x, picture.place.y);
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, surface, 0, 0);
    cairo_paint(canvas);
    if (tint != Rgb{255, 255, 255}) {
        cairo_set_operator(canvas, CAIRO_OPERATOR_MULTIPLY);
        setColor(canvas, tint);
        // Masked by the picture's own alpha, so the tint leaves clear areas alone.
        cairo_mask_surface(canvas, surface, 0, 0);
    }
    cairo_pop_group_to_source(canvas);
    cairo_paint_with_alpha(canvas, alpha);
}

void paint(cairo_t* canvas, const LiveText& text, const std::string& language, double alpha) {
    // Falls back to English, and throws if that is lacking too.
    const std::string& string = text.byLanguage.at(text.byLanguage.contains(language) ? language : "en");
    PangoLayout* layout = pango_cairo_create_layout(canvas);
    PangoFontDescription* font = pango_font_description_from_string("Quicksand,Noto Sans CJK JP Bold");
    pango_font_description_set_absolute_size(font, text.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // 0, 0.5 and 1 become 0, 1 and 2, Pango's left, centre and right.
    pango_layout_set_alignment(layout, PangoAlignment(text.align * 2));
    pango_layout_set_text(layout, string.c_str(), -1);
    int width, height;
    pango_layout_get_pixel_size(layout, &width, &height);
    // Pango draws from the top left corner: a centred text 80 wide starts 40 left of its position.
    cairo_move_to(canvas, text.position.x - width * text.align, text.position.y - (text.hangs ? 0 : height / 2.0));
    setColor(canvas, text.color, alpha);
    pango_cairo_show_layout(canvas, layout);
    // cairo_restore does not bring back the path, so a leftover point would reach later drawing.
    cairo_new_path(canvas);
    pango_font_description_free(font);
    g_object_unref(layout);
}

/// Takes the overrides out of `options` as it applies them, so that misspelt ones are left over.
void paint(cairo_t* canvas, const LayoutNode& node, const std::string& path, double alpha, PreviewOptions& options) {
    // Skips the children as well, and leaves overrides for them unused.
    if (!node.languages.empty() && std::ranges::count(node.languages, options.language) == 0) return;
    // A hidden node gets alpha 0 but is still walked, so that overrides below it are found.
    double ownAlpha = options.showAll ? 1 : node.visible * node.opacity / 255.0;
    bool visible = node.visible || options.showAll;
    // Comes last, so it beats showAll. It replaces the opacity too: shown means 1, hidden 0.
    if (const auto override = options.shownByPath.extract(path)) ownAlpha = visible = override.mapped();
    alpha *= ownAlpha;

    cairo_save(canvas);
    // A zero scale cannot be inverted and would put the canvas into an error state that stops all
    // later drawing.
    if (node.scale.x != 0 && node.scale.y != 0) {
        // Turns and scales about the anchor, which stays put: with anchor 100 and scale 2, x 110
        // moves to 120.
        cairo_translate(canvas, node.anchor.x, node.anchor.y);
        cairo_rotate(canvas, node.rotation * std::numbers::pi / 180);
        cairo_scale(canvas, node.scale.x, node.scale.y);
        cairo_translate(canvas, -node.anchor.x, -node.anchor.y);
    }
    if (node.picture.surface) paint(canvas, node.picture, alpha, node.color);
    if (node.text) paint(canvas, *node.text, options.language, alpha);
    for (const LayoutNode& child : node.children) {
        // The root's path is empty, so its children go by name alone, and theirs as "front/item".
        paint(canvas, child, path.empty() ? child.name : path + '/' + child.name, alpha, options);
    }
    if (options.outlineTapAreas && node.touch && visible) {
        setColor(canvas, {0, 80, 255});
        cairo_rectangle(canvas, node.box.x, node.box.y, node.box.width, node.box.height);
        cairo_stroke(canvas);
        cairo_set_font_size(canvas, 14);
        cairo_move_to(canvas, node.box.x + 3, node.box.y + 14);
        cairo_show_text(canvas, node.name.c_str());
        cairo_new_path(canvas);
    }
    cairo_restore(canvas);
}

}  // namespace

Picture preview(Drawing& drawing, PreviewOptions options) {
    Picture result = Picture::blank(drawing.bounds());
    const Canvas canvas = canvasOn(result);
    setColor(canvas.get(), {200, 200, 200});
    cairo_paint(canvas.get());

    // One element with a file but no node is enough to make the drawing a sheet.
    if (drawing.root().select_node("//*[@data-file and not(@data-node)]")) {
        for (const auto& [file, picture] : cutSheet(drawing)) paint(canvas.get(), picture);
    } else {
        paint(canvas.get(), cutLayout(drawing), "", 1, options);
    }
    if (!options.shownByPath.empty()) throw std::runtime_error("no node \"" + options.shownByPath.begin()->first + '"');
    return result;
}

}  // namespace assets
