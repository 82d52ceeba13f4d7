/*
 * Reads the number lists and transforms of SVG attributes and carries points and boxes from an
 * element's own coordinates into those of the drawing. A UserSpace multiplies the transforms from
 * the element up to the root into one cairo matrix. A transformed box comes out as the upright
 * rectangle around it, with y still running down.
 */
#include "Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

constexpr std::string_view SEPARATORS = " ,\t\r\n";

cairo_matrix_t parseOperation(std::string_view name, const std::vector<double>& n) {
    // Reads the first number, so it may be called only in branches that have checked the count.
    const auto radians = [&] { return n[0] * std::numbers::pi / 180; };
    cairo_matrix_t m{1, 0, 0, 1, 0, 0};
    if (name == "matrix" && n.size() == 6) {
        m = {n[0], n[1], n[2], n[3], n[4], n[5]};
    } else if (name == "translate" && !n.empty()) {
        // A single number moves along x only.
        cairo_matrix_translate(&m, n[0], n.size() > 1 ? n[1] : 0);
    } else if (name == "scale" && !n.empty()) {
        // With a single number, first and last are the same, so scale(2) scales both axes.
        cairo_matrix_scale(&m, n[0], n.back());
    } else if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
        const Point pivot = n.size() == 3 ? Point{n[1], n[2]} : Point{};
        // Cairo applies the latest call to a point first: the pivot moves to the origin, the turn
        // happens there, and the pivot moves back.
        cairo_matrix_translate(&m, pivot.x, pivot.y);
        cairo_matrix_rotate(&m, radians());
        cairo_matrix_translate(&m, -pivot.x, -pivot.y);
    } else if (name == "skewX" && n.size() == 1) {
        m.xy = std::tan(radians());
    } else if (name == "skewY" && n.size() == 1) {
        m.yx = std::tan(radians());
    } else {
        throw std::runtime_error("cannot read the transform \"" + std::string(name) + '"');
    }
    return m;
}

cairo_matrix_t parseTransform(std::string_view text) {
    cairo_matrix_t result{1, 0, 0, 1, 0, 0};
    for (size_t at = text.find_first_not_of(SEPARATORS); at != text.npos; at = text.find_first_not_of(SEPARATORS, at)) {
        const size_t open = text.find('(', at), close = text.find(')', at);
        // A missing "(" is caught here too, since npos is greater than any position.
        if (close == text.npos || open > close) throw std::runtime_error("unbalanced transform");
        const auto step = parseOperation(text.substr(at, text.find_first_of(" (", at) - at),
                                         parseNumbers(text.substr(open + 1, close - open - 1)));
        // The step written last reaches the point first: "translate(20 10) scale(2)" takes 40,30
        // to 80,60 and then to 100,70.
        cairo_matrix_multiply(&result, &step, &result);
        at = close + 1;
    }
    return result;
}

}  // namespace

// Blank text gives an empty list, so callers check the count. "10-4.5" reads as 10 and -4.5,
// because a number ends where the next sign begins; "10px" throws.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (size_t at = text.find_first_not_of(SEPARATORS); at != text.npos; at = text.find_first_not_of(SEPARATORS, at)) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) throw std::runtime_error("\"" + std::string(text) + "\" is not a list of numbers");
        at = end - text.data();
    }
    return numbers;
}

// The element's own transform comes first and each ancestor's is applied after it.
UserSpace::UserSpace(pugi::xml_node element) : matrix{1, 0, 0, 1, 0, 0} {
    for (; element; element = element.parent()) {
        const auto outer = parseTransform(element.attribute("transform").value());
        cairo_matrix_multiply(&matrix, &matrix, &outer);
    }
}

Point UserSpace::toDrawing(Point point) const {
    cairo_matrix_transform_point(&matrix, &point.x, &point.y);
    return point;
}

Box UserSpace::toDrawing(Box box) const {
    // All four corners are needed once there is a turn: a 10 x 10 box at the origin, turned by 45
    // degrees, reaches from about -7.1 to 7.1 across and from 0 to 14.1 down.
    const Point a = toDrawing(Point{box.x, box.y}), b = toDrawing(Point{box.x + box.width, box.y}),
                c = toDrawing(Point{box.x, box.bottom()}), d = toDrawing(Point{box.x + box.width, box.bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

// The root of the factor by which areas grow: scale(2 8) gives 4. Mirroring makes the determinant
// negative, hence the absolute value.
double UserSpace::scale() const { return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)); }

}  // namespace assets
