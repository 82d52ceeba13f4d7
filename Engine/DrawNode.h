// A sheet to draw on with round pens.
#pragma once

#include "Node.h"
#include "Platform.h"

namespace engine {

/// The ink goes straight into one picture, so a frame costs the same however much has been drawn. Taking ink back
/// costs as much as drawing it did.
class DrawNode : public Node {
public:
    /// A state of the sheet to come back to.
    using Checkpoint = size_t;

    static DrawNode* create(Size size) { return make<DrawNode>(&DrawNode::initWithSize, size); }
    bool initWithSize(Size size);

    /// With rounded ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color ink);
    void drawDot(Vec2 centre, float radius, Color ink) { drawSegment(centre, centre, radius, ink); }

    Checkpoint checkpoint() const { return history.size(); }
    /// Takes back everything drawn since then.
    void revertTo(Checkpoint earlier);
    void clear() { revertTo(0); }
    /// The ink at a point of the sheet.
    Color inkAt(Vec2 point) const;

    void draw(Painter& painter) override;

private:
    struct Change {
        int pixel;
        Color before;
    };

    void setPixel(int pixel, Color value);

    Bitmap sheet;
    std::vector<Change> history;
    std::shared_ptr<Image> image;
    Rect stale;  ///< the pixels that the image lacks
    unsigned revision = 0;
};

}  // namespace engine
