// Builds the nodes of a layout file, as the asset compiler wrote it.
#pragma once

#include "Node.h"

namespace engine {

/// The root, which is named after the file, with the nodes of the current language. A file that is missing or
/// corrupt is reported by name and gives a root without children: never null.
Node* loadLayout(const std::string& file);

}  // namespace engine
