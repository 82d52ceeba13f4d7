/*
 * Walks the node tree depth first, each parent before its children, and turns what the nodes draw
 * into screen quads. `visit` leaves the node's placement, colour, clip and z-order in `state`,
 * which the drawing calls read while that node's `draw` runs. Quads gather in a map by global
 * z-order, and `paint` joins them in ascending order, so tree order decides only within one
 * z-order.
 */
#include "Painter.h"

#include "Node.h"

namespace engine {

Frame Painter::paint(Node& root, Size screen) {
    Painter painter;
    painter.visit(root, {.transform = {}, .color = {}, .clip = Rect::at({}, screen)});
    Frame frame;
    for (auto& [zOrder, quads] : painter.quadsByZOrder)
        std::move(quads.begin(), quads.end(), std::back_inserter(frame));
    return frame;
}

void Painter::visit(Node& node, State inherited) {
    if (!node.isVisible()) return;
    inherited.transform = inherited.transform * node.toParent();
    if (node.getGlobalZOrder() != 0) inherited.globalZOrder = node.getGlobalZOrder();

    state = inherited;
    state.color = state.color * node.getColor().withAlpha(node.getOpacity()) * node.getShade();
    if (node.passesLookDown()) inherited.color = state.color;
    if (state.color.a > 0) node.draw(*this);

    // Comes after `state` was copied, so this clip binds the children but not the node's own
    // drawing.
    if (node.clipsChildren()) inherited.clip = inherited.clip.intersection(inherited.transform(node.getContentRect()));
    if (inherited.color.a == 0) return;
    for (Node* child : node.getChildren()) visit(*child, inherited);
}

void Painter::draw(std::shared_ptr<Image> image, Rect area, Color tint, unsigned revision) {
    const Transform fromUnitSquare{{area.width, 0}, {0, area.height}, area.origin()};
    drawOnScreen(std::move(image), state.transform * fromUnitSquare, tint, revision);
}

void Painter::drawOnScreen(std::shared_ptr<Image> image, const Transform& placement, Color tint, unsigned revision) {
    if (placement(Rect{0, 0, 1, 1}).intersection(state.clip).isEmpty()) return;
    quadsByZOrder[state.globalZOrder].push_back(
        {std::move(image), revision, placement, state.color * tint, state.clip});
}

void Painter::clipTo(Rect area) { state.clip = state.clip.intersection(state.transform(area)); }

}  // namespace engine
