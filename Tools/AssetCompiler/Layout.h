// A drawing cut into its nodes. docs/drawing.md describes the attributes that steer this.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "Picture.h"

namespace assets {

using Rgb = std::array<int, 3>;

/// Text that the game can replace: a label, or the title of a button.
struct LiveText {
    std::map<std::string, std::string> byLanguage;
    double size = 30;
    Rgb color{};
    double align = 0;  ///< 0 left, 0.5 centred, 1 right
    bool hangs = false;
    Point position;
};

/// Boxes and points are in the coordinates of the drawing.
struct LayoutNode {
    std::string name, kind, particleFile;
    std::vector<std::string> languages;  ///< empty: all
    Picture picture;
    Box box;
    Point anchor, scale{1, 1};
    double rotation = 0, percent = 100;
    int opacity = 255, tag = -1;
    Rgb color{255, 255, 255};
    bool visible = true, touch = false, clip = false;
    std::optional<LiveText> text;
    std::vector<LayoutNode> children;
};

/// Throws, naming the node, on a drawing that breaks a rule.
LayoutNode cutLayout(Drawing& drawing);

/// The loose pictures of a sheet, by file name.
std::vector<std::pair<std::string, Picture>> cutSheet(Drawing& drawing);

/// The layout as the game reads it: y up, and every node placed within its parent.
nlohmann::json toJson(const LayoutNode& root);

}  // namespace assets
