/*
 * Draws a frame, a list of quads ordered back to front, through an SDL renderer, and works out
 * which area differs between two frames. A plan is made first, from front to back, to leave out
 * what is hidden; the planned quads are then painted from back to front. Upright quads are placed
 * on whole pixels, and turned ones take a separate path. Design coordinates start at the bottom
 * left and SDL's at the top left, so y is flipped on the way.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <utility>

namespace host {
namespace {

using namespace engine;

constexpr Rect UNIT_SQUARE{0, 0, 1, 1};
constexpr float SLACK = 1e-3f;

// The cast is unchecked: an image in a frame must be a Picture. Callers test for a quad without an
// image first.
Picture* pictureOf(const Quad& quad) { return static_cast<Picture*>(quad.image.get()); }

// Mirrored quads count as upright; a quarter turn does not, as its x axis points along y.
bool isUpright(const Transform& transform) {
    return std::abs(transform.xAxis.y) < SLACK && std::abs(transform.yAxis.x) < SLACK;
}

bool isSheared(const Transform& transform) {
    const auto [x, y, origin] = transform;
    // The dot product of the axes is 0 when they are at right angles. Comparing it with the
    // product of their lengths makes the test independent of scale.
    return std::abs(x.x * y.x + x.y * y.y) > SLACK * x.length() * y.length();
}

bool isOpaque(const Quad& quad) { return quad.color.a == 255 && (!quad.image || pictureOf(quad)->isOpaque()); }

/// By enough to cover another number of pixels.
bool isStretched(const Quad& quad) {
    // A picture 100 wide drawn at 100.4 still counts as its own size; at 100.6 it covers 101
    // pixels and is stretched.
    const Size drawn{std::round(quad.transform.xAxis.length()), std::round(quad.transform.yAxis.length())};
    return quad.image && drawn != quad.image->size();
}

/// To whole numbers, with one to spare on each side.
Rect roundedOut(Rect area) {
    const float left = std::floor(area.x) - 1, bottom = std::floor(area.y) - 1;
    return {left, bottom, std::ceil(area.right()) + 1 - left, std::ceil(area.top()) + 1 - bottom};
}

/// With room for rounding and filtering.
Rect reachOf(const Quad& quad) {
    constexpr float MARGIN = 2;
    const Rect box = quad.transform(UNIT_SQUARE).intersection(quad.clip);
    return {box.x - MARGIN, box.y - MARGIN, box.width + 2 * MARGIN, box.height + 2 * MARGIN};
}

/// Drawn under a clip, a part of a stretched picture can come out a pixel away from where it lies in the whole.
Rect withWholeStretchedPictures(Rect area, const Frame& frame) {
    // Growing the area can make it touch a picture that was already passed over, so the passes
    // repeat until one adds nothing.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const Quad& quad : frame) {
            const Rect reach = reachOf(quad);
            if (!isStretched(quad) || reach.intersection(area).isEmpty()) continue;
            const Rect larger = area.united(reach);
            // Growth below the slack is ignored, so rounding errors cannot keep the loop going.
            if (larger.width + larger.height < area.width + area.height + SLACK) continue;
            area = larger;
            grew = true;
        }
    }
    return area;
}

}  // namespace

Rect changedArea(const Frame& before, const Frame& after) {
    // Quads come and go in the middle of the list, so what both frames begin and end with is set aside.
    auto [oldQuad, newQuad] = std::ranges::mismatch(before, after);
    // The backward search stops where the forward one did, so no quad is counted at both ends.
    // From A B C to A X B C, the start A and the end B C drop out, and only the reach of X has
    // changed.
    const auto [oldEnd, newEnd] =
        std::mismatch(before.rbegin(), std::reverse_iterator(oldQuad), after.rbegin(), std::reverse_iterator(newQuad));
    Rect area;
    for (; oldQuad != oldEnd.base() && newQuad != newEnd.base(); ++oldQuad, ++newQuad) {
        // Both places count: the old one must be repainted with what lies behind it, the new one
        // with the quad.
        if (*oldQuad != *newQuad) area = area.united(reachOf(*oldQuad)).united(reachOf(*newQuad));
    }
    for (; oldQuad != oldEnd.base(); ++oldQuad) area = area.united(reachOf(*oldQuad));
    for (; newQuad != newEnd.base(); ++newQuad) area = area.united(reachOf(*newQuad));
    return area.isEmpty() ? area : withWholeStretchedPictures(area, after);
}

void setFiltered(SDL_Texture* texture, bool filtered) {
    const SDL_ScaleMode wanted = filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (SDL_ScaleMode mode; SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != wanted) {
        SDL_SetTextureScaleMode(texture, wanted);
    }
}

// Front to back first, so that a picture that something opaque hides where it would show is neither decoded nor
// drawn: a view that opens over the room draws only itself, and a cover hides what waits behind it.
std::vector<Canvas::Shown> Canvas::plan(std::span<const Quad> quads, const SDL_Rect& part, bool& hidden) {
    std::vector<Shown> shown;
    std::vector<SDL_Rect> covered;
    hidden = false;
    // Ends as soon as one quad hides the whole part, since nothing behind it can show.
    for (auto quad = quads.rbegin(); quad != quads.rend() && !hidden; ++quad) {
        const SDL_Rect reach = toPixels(reachOf(*quad));
        SDL_Rect clip = toPixels(quad->clip), visible;
        if (!SDL_IntersectRect(&clip, &part, &clip) || !SDL_IntersectRect(&reach, &clip, &visible)) continue;
        // One cover alone must contain all that is visible of the quad. A quad hidden only by two
        // covers side by side is still drawn.
        const auto covers = [&](const SDL_Rect& cover) {
            SDL_Rect common;
            return SDL_IntersectRect(&cover, &visible, &common) && SDL_RectEquals(&common, &visible);
        };
        if (std::ranges::any_of(covered, covers)) continue;
        // Asked for only after the tests above, because this is where a picture may have to be
        // decoded.
        SDL_Texture* texture = quad->image ? pictureOf(*quad)->textureFor(renderer) : nullptr;
        // Left out before it can count as a cover, or a picture without a texture would blot out
        // what lies behind it.
        if (quad->image && !texture) continue;

        // Points into the caller's list, which must stay unchanged while the plan is in use.
        shown.push_back({&*quad, texture, clip});
        hidden = hides(*quad, part);
        if (SDL_Rect cover; isCover(*quad, cover)) covered.push_back(cover);
    }
    return shown;
}

// Gives the index of the rearmost quad that has to be drawn, or the number of quads if none shows.
// The plan runs front to back, so that quad is its last: with an opaque quad 2 of 5 over the whole
// area, the answer is 2 or more only if nothing behind it is planned.
size_t Canvas::firstShown(std::span<const Quad> quads, Rect area) {
    bool hidden = false;
    const auto shown = plan(quads, toPixels(area.intersection(Rect::at({}, size))), hidden);
    return shown.empty() ? quads.size() : size_t(shown.back().quad - quads.data());
}

void Canvas::draw(std::span<const Quad> quads, Rect area, bool overTarget) {
    const SDL_Rect part = toPixels(area.intersection(Rect::at({}, size)));
    bool hidden = false;
    const auto shown = plan(quads, part, hidden);
    // What no quad hides starts out black, unless the caller wants to draw over what the target
    // already holds.
    if (!hidden && !overTarget) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderFillRect(renderer.get(), &part);
    }

    for (auto [quad, texture, clip] : std::views::reverse(shown)) {
        const bool upright = isUpright(quad->transform);
        // Copying without blending is enough for opaque upright quads; turned ones blend whatever
        // their opacity.
        const SDL_BlendMode blend = upright && isOpaque(*quad) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const auto [red, green, blue, alpha] = quad->color;
        if (texture) {
            setFiltered(texture, !upright || isStretched(*quad));
            SDL_SetTextureBlendMode(texture, blend);
            // Colour and alpha stay set on a texture, and quads may share one, so both are set for
            // each quad.
            SDL_SetTextureColorMod(texture, red, green, blue);
            SDL_SetTextureAlphaMod(texture, alpha);
        } else {
            SDL_SetRenderDrawBlendMode(renderer.get(), blend);
            SDL_SetRenderDrawColor(renderer.get(), red, green, blue, alpha);
        }
        SDL_RenderSetClipRect(renderer.get(), &clip);
        upright ? drawUpright(*quad, texture) : drawTurned(*quad, texture);
    }
    // A clip left behind would cut off the black fill of the next draw.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

// Whole pixels, so that a picture at its own size stays sharp wherever it stands.
SDL_Rect Canvas::toPixels(Rect area) const {
    // The slack lets 10.4995, a half spoiled by float error, round up to 11 as 10.5 does. Using
    // floor sends negative halves up too, so steps stay even across zero.
    const auto nearest = [](float value) { return int(std::floor(value + 0.5f + SLACK)); };
    // In a design 640 high, an area from y 10 to 60 starts at pixel row 580. Width and height are
    // rounded apart from the position, so a size does not change as the quad moves.
    return {nearest(area.x), nearest(size.height - area.top()), nearest(area.width), nearest(area.height)};
}

bool Canvas::isCover(const Quad& quad, SDL_Rect& covered) const {
    if (!isOpaque(quad) || !isUpright(quad.transform)) return false;
    // Rounded as drawUpright rounds its box, so the cover matches the pixels that get painted.
    const SDL_Rect box = toPixels(quad.transform(UNIT_SQUARE)), clip = toPixels(quad.clip);
    return SDL_IntersectRect(&box, &clip, &covered);
}

bool Canvas::hides(const Quad& quad, const SDL_Rect& area) const {
    SDL_Rect covered;
    return isCover(quad, covered) && SDL_IntersectRect(&covered, &area, &covered) && SDL_RectEquals(&covered, &area);
}

void Canvas::drawUpright(const Quad& quad, SDL_Texture* texture) {
    if (!texture) {
        const SDL_Rect box = toPixels(quad.transform(UNIT_SQUARE));
        if (!SDL_RectEmpty(&box)) SDL_RenderFillRect(renderer.get(), &box);
        return;
    }
    // The software renderer would stretch the whole of a picture, however little of it is on the screen.
    const auto [width, height] = quad.image->size();
    // Takes picture pixels, counted from the top left, to the design: in a picture 50 high, row 0
    // lands on the top edge and row 50 on the bottom.
    const Transform fromPicture = quad.transform * Transform{{1 / width, 0}, {0, -1 / height}, {0, 1}};
    const Rect whole{0, 0, width, height};
    // Cut by the quad's own clip and not by the area being redrawn, so a partial redraw scales
    // from the same source rectangle as a full one.
    const Rect part = isStretched(quad) ? roundedOut(fromPicture.inverse()(quad.clip)).intersection(whole) : whole;

    const SDL_Rect source{int(part.x), int(part.y), int(part.width), int(part.height)};
    const SDL_Rect box = toPixels(part == whole ? quad.transform(UNIT_SQUARE) : fromPicture(part));
    // A negative axis means mirrored; the box itself carries no direction, so the flip has to be
    // passed separately.
    const int flip = (quad.transform.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                     (quad.transform.yAxis.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // A picture drawn 0.4 pixels wide rounds to an empty box and is skipped.
    if (SDL_RectEmpty(&source) || SDL_RectEmpty(&box)) return;
    SDL_RenderCopyEx(renderer.get(), texture, &source, &box, 0, nullptr, SDL_RendererFlip(flip));
}

void Canvas::drawTurned(const Quad& quad, SDL_Texture* texture) {
    const Transform& transform = quad.transform;
    // Triangles can show anything, but the software renderer does not filter them.
    if (texture && !isSheared(transform)) {
        const Vec2 middle = transform(UNIT_SQUARE.middle());
        const float width = transform.xAxis.length(), height = transform.yAxis.length();
        // SDL turns the box about its middle when no centre is given, so the unturned box is laid
        // around the quad's middle.
        const SDL_FRect box{middle.x - width / 2, size.height - middle.y - height / 2, width, height};
        // SDL's angles run clockwise and the design's run the other way, so a quarter turn to the
        // left, 90 degrees here, becomes -90.
        const double degrees = -std::atan2(transform.xAxis.y, transform.xAxis.x) * 180 / std::numbers::pi;
        // The angle comes from the x axis alone, so a mirrored quad, whose determinant is
        // negative, needs its flip along y.
        SDL_RenderCopyExF(renderer.get(), texture, nullptr, &box, degrees, nullptr,
                          transform.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    const auto vertex = [&](Vec2 corner) {
        const auto [x, y] = transform(corner);
        const auto [red, green, blue, alpha] = quad.color;
        // Texture rows count from the top, hence 1 - y: the bottom corners take the last row.
        return SDL_Vertex{{x, size.height - y}, {red, green, blue, alpha}, {corner.x, 1 - corner.y}};
    };
    const SDL_Vertex corners[] = {vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})};
    // Two triangles that share the diagonal from the first corner to the third.
    constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer.get(), texture, corners, std::size(corners), TRIANGLES, std::size(TRIANGLES));
}

}  // namespace host
