// The close-up of something that wears a bull's-eye, and waits to be shot with the bow.
#pragma once

#include "Room/ObjectLayer.h"

/// The layout has the hit mark "obj", which starts transparent. Nothing is saved until `recordHit`, so a game that is
/// killed while the arrow flies still has both the arrow and the target.
class Target : public ObjectLayer {
public:
    /// Saves what a hit has brought about together with the loss of the bow, if that was its last target. The arrows
    /// left are counted from the targets hit, so `result` is what spends the arrow.
    static void recordHit(const std::function<void()>& result);

protected:
    struct Shot {
        /// For how long the view stays black before `then`.
        float darkSeconds = 0.5f;
        /// For how long the player just watches, from the tap.
        float holdSeconds = 4;
        std::function<void()> then;
    };

    /// A tap on `bullsEye` with an arrow in the bow shows the hit, darkens the view and goes on with `shot.then`.
    void onShot(Widget* bullsEye, Shot shot);
};
