// Puts the pieces of a drawing back together, for its author to look at.
#pragma once

#include "Layout.h"

namespace assets {

struct PreviewOptions {
    std::string language = "en";
    bool showAll = false;
    bool outlineTapAreas = false;
    std::map<std::string, bool> shownByPath;  ///< overrides how single nodes start, such as "front/item"
};

/// Checks a layout or a sheet of loose pictures as the build would, and draws it.
Picture preview(Drawing& drawing, PreviewOptions options);

}  // namespace assets
