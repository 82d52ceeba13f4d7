// Points, rectangles and transforms in a drawing's coordinates, where y runs down.
#pragma once

#include <cairo.h>

#include <pugixml.hpp>
#include <string_view>
#include <vector>

namespace assets {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    double bottom() const { return y + height; }
    Point middle() const { return {x + width / 2, y + height / 2}; }
    bool contains(const Box& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.bottom() <= bottom();
    }
};

/// The numbers of an attribute such as "10 -4.5,3". Throws on anything else.
std::vector<double> parseNumbers(std::string_view text);

/// The user space of one element, inside its own transform and those of its ancestors.
class UserSpace {
public:
    explicit UserSpace(pugi::xml_node element);

    Point toDrawing(Point point) const;
    /// The upright bounds of the transformed box.
    Box toDrawing(Box box) const;
    double scale() const;

private:
    cairo_matrix_t matrix;
};

}  // namespace assets
