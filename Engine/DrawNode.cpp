/*
 * Draws into a bitmap in memory and brings the image up to date only when the node is painted.
 * Each changed pixel goes into `history` with its former colour, which is what makes a checkpoint
 * a mere count.
 */
#include "DrawNode.h"

#include <algorithm>
#include <cmath>

#include "Director.h"
#include "Painter.h"

namespace engine {
namespace {

// Clamping the share to the segment is what rounds the ends. A segment without length, as for a
// dot, has the share 0.
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from, offset = point - from;
    const float square = along.x * along.x + along.y * along.y;
    const float share = square == 0 ? 0 : std::clamp((offset.x * along.x + offset.y * along.y) / square, 0.0f, 1.0f);
    const Vec2 away = offset - along * share;
    return std::sqrt(away.x * away.x + away.y * away.y);
}

// Half coverage of opaque ink on a clear pixel gives alpha 128 and the pure ink colour. The caller
// skips clear ink and zero coverage, so `alpha` is above 0 in the division.
Color over(Color ink, float coverage, Color below) {
    const float inkAlpha = coverage * ink.a / 255, alpha = inkAlpha + (1 - inkAlpha) * below.a / 255;
    return mix(below, ink, inkAlpha / alpha).withAlpha(uint8_t(std::lround(alpha * 255)));
}

}  // namespace

bool DrawNode::initWithSize(Size size) {
    setContentSize(size);
    sheet = {int(size.width), int(size.height), {}};
    sheet.pixels.assign(size_t(sheet.width) * sheet.height, Color::CLEAR);
    return true;
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color ink) {
    if (ink.a == 0) return;
    const float reach = radius + 1;
    // The end is exclusive: for a dot at 10 with radius 2, the span is 7 to 14. Beyond the sheet
    // it becomes empty.
    const auto span = [reach](float a, float b, int limit) {
        return std::pair(int(std::clamp(std::min(a, b) - reach, 0.0f, float(limit))),
                         int(std::clamp(std::max(a, b) + reach + 1, 0.0f, float(limit))));
    };
    const auto [left, right] = span(from.x, to.x, sheet.width);
    const auto [bottom, top] = span(from.y, to.y, sheet.height);

    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // Gives a soft edge one pixel wide: with radius 2, a distance of 1.5 is covered fully,
            // 2 by half and 2.5 not at all.
            const float coverage = radius + 0.5f - distanceToSegment({x + 0.5f, y + 0.5f}, from, to);
            if (coverage <= 0) continue;
            // Rows are stored from the top, while y points up.
            const int pixel = (sheet.height - 1 - y) * sheet.width + x;
            const Color before = sheet.pixels[pixel], after = over(ink, std::min(coverage, 1.0f), before);
            if (after == before) continue;
            history.push_back({pixel, before});
            setPixel(pixel, after);
        }
    }
}

void DrawNode::revertTo(Checkpoint earlier) {
    // Newest first, because a pixel drawn over several times must end with its oldest colour.
    for (; history.size() > earlier; history.pop_back()) setPixel(history.back().pixel, history.back().before);
}

Color DrawNode::inkAt(Vec2 point) const {
    const int x = int(point.x), row = sheet.height - 1 - int(point.y);
    return x >= 0 && x < sheet.width && row >= 0 && row < sheet.height ? sheet.pixels[row * sheet.width + x]
                                                                       : Color::CLEAR;
}

void DrawNode::setPixel(int pixel, Color value) {
    sheet.pixels[pixel] = value;
    stale = stale.united({float(pixel % sheet.width), float(pixel / sheet.width), 1, 1});
}

void DrawNode::draw(Painter& painter) {
    if (history.empty()) return;
    if (!image) {
        image = director().graphics().upload(sheet);
    } else if (!stale.isEmpty()) {
        image->update(sheet, stale);
        ++revision;
    }
    stale = {};
    painter.draw(image, getContentRect(), Color::WHITE, revision);
}

}  // namespace engine
