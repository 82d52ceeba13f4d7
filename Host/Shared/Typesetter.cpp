/*
 * Lays text out with Pango and draws it with Cairo into a bitmap of which only the alpha is
 * written. measure and render both go through layOut and sizeOf, so a measured size is also the
 * size of the rendered bitmap. All calls share one Pango context, whose language is set anew for
 * each layout.
 */
#include "Typesetter.h"

#include <pango/pangocairo.h>

#include "Engine/Log.h"
#include "Owned.h"

namespace host {
namespace {

using namespace engine;
using Layout = Owned<PangoLayout, g_object_unref>;

// The caller owns the returned context. The font map can be released here because the context
// keeps its own reference to it.
PangoContext* newContext() {
    const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
    PangoContext* context = pango_font_map_create_context(fonts.get());
    // The same shapes and widths on every desktop, whatever its own font settings.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    return context;
}

/// Korean may be broken after any syllable, but reads much better when broken between words.
void keepWordsWhole(PangoAttrList* attributes, const std::string& text) {
    // Ranges are in bytes and exclude the separator, so a line can still break there: "ab cd"
    // gives 0 to 2 and 3 to 5. For the last word the search finds nothing, and the minimum turns
    // that into the end of the text. The list takes ownership of each attribute.
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = start;
        word->end_index = end;
        pango_attr_list_insert(attributes, word);
    }
}

Layout layOut(const std::string& anyBytes, const TextStyle& style, Language language) {
    static PangoContext* const context = newContext();
    pango_context_set_language(context, pango_language_from_string(codeOf(language)));
    Layout layout(pango_layout_new(context));

    const bool korean = language == Language::Korean;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_from_string(
        korean ? "Quicksand,Noto Sans CJK KR Bold" : "Quicksand,Noto Sans CJK JP Bold"));
    // An absolute size is in pixels rather than points, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(font.get(), style.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    // Pango numbers left, centre and right as 0, 1 and 2, so an align of 0.5 becomes centre and 1
    // becomes right.
    pango_layout_set_alignment(layout.get(), PangoAlignment(style.align * 2));

    // Pango needs valid UTF-8, so bad bytes are replaced first. The text ends at its first null
    // byte.
    const Owned<char, g_free> text(g_utf8_make_valid(anyBytes.c_str(), -1));
    pango_layout_set_text(layout.get(), text.get(), -1);
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout.get(), int(style.wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        if (korean && !style.typed) keepWordsWhole(attributes.get(), text.get());
        pango_layout_set_attributes(layout.get(), attributes.get());
    }
    return layout;
}

// Wrapped text reports the full wrap width, because Pango aligns lines within it: a centred line
// of 120 in a width of 300 starts at 90 and would be cut off in a bitmap only 120 wide.
Size sizeOf(PangoLayout* layout, const TextStyle& style) {
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return {style.wrapWidth > 0 ? style.wrapWidth : float(width), float(height)};
}

}  // namespace

Size Typesetter::measure(const std::string& text, const TextStyle& style) const {
    const Layout layout = layOut(text, style, language);
    if (!style.typed && pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        log::error("missing glyph in \"%s\"", text.c_str());
    }
    return sizeOf(layout.get(), style);
}

Bitmap Typesetter::render(const std::string& text, const TextStyle& style) const {
    const Layout layout = layOut(text, style, language);
    const Size size = sizeOf(layout.get(), style);
    Bitmap bitmap{int(size.width), int(size.height), {}};

    const Owned<cairo_surface_t, cairo_surface_destroy> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(mask.get()));
    pango_cairo_show_layout(pen.get(), layout.get());
    // Cairo must finish any pending drawing before its memory is read directly.
    cairo_surface_flush(mask.get());
    const uint8_t* coverage = cairo_image_surface_get_data(mask.get());
    if (!coverage) return {};

    // Cairo pads each row to a multiple of four bytes: at a width of 5, the second row starts at
    // byte 8 of the mask but at pixel 5 of the bitmap.
    const int stride = cairo_image_surface_get_stride(mask.get());
    bitmap.pixels.resize(size_t(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.pixels[y * bitmap.width + x].a = coverage[y * stride + x];
    }
    return bitmap;
}

}  // namespace host
