/*
 * Plays both scenarios and measures, whenever input becomes free or the top view changes, whether
 * each touchable widget offers a fingertip enough room. The measuring walks the visible nodes of
 * the current scene and tries squares on each widget, asking the director who would take a touch
 * at points within them. Results gather by widget name over the whole story and are judged only at
 * the end.
 */
#include <map>

#include "Manager/SceneManager.h"
#include "Support/GameTest.h"
#include "Support/Walkthrough.h"

namespace {

constexpr Rect SCREEN{0, 0, 640, 1136};
/// The side of a square that a fingertip needs, less a rounding error.
constexpr float FINGER = 79.5f;

/// The square turns with the widget.
bool hasRoomForAFinger(const Widget& widget) {
    const engine::Transform toScreen = widget.toScreen();
    // The length of one screen unit in the widget's own units. At a scale of 2 it is 0.5, so the
    // finger's 79.5 become 39.75 on the widget.
    const Vec2 unit{1 / toScreen.xAxis.length(), 1 / toScreen.yAxis.length()};
    const auto isFree = [&](Vec2 corner) {
        // The middle and the edges come first, since one bad point settles the matter.
        for (const float x : {0.5f, 0.0f, 1.0f, 0.25f, 0.75f}) {
            for (const float y : {0.5f, 0.0f, 1.0f, 0.25f, 0.75f}) {
                const Vec2 point = toScreen(corner + Vec2{x * unit.x, y * unit.y} * FINGER);
                if (!SCREEN.contains(point) || director().swallowerAt(point) != &widget) return false;
            }
        }
        return true;
    };
    const Size size = widget.getContentSize();
    for (float x = unit.x / 4; x + FINGER * unit.x <= size.width; x += 5 * unit.x) {
        for (float y = unit.y / 4; y + FINGER * unit.y <= size.height; y += 5 * unit.y) {
            if (isFree({x, y})) return true;
        }
    }
    return false;
}

class TapAreas : public GameTest {
protected:
    /// A widget that is within reach at all gets further chances, for something may cover it only for a while.
    void measure(const Node& node) {
        if (!node.isVisible()) return;
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->hasTouchHandler()) {
            const std::string name = widget->getPath() + '#' + std::to_string(widget->getTag());
            // Asking with contains first keeps the subscript from adding a false entry for a
            // widget that was never within reach, which would fail the test.
            const bool known = hasRoom.contains(name) && hasRoom[name];
            if (!known && player.pointOn(widget)) hasRoom[name] = hasRoomForAFinger(*widget);
        }
        for (const Node* child : node.getChildren()) measure(*child);
    }

    std::map<std::string, bool> hasRoom;
};

TEST_F(TapAreas, AlongTheStoryAllHaveRoomForAFinger) {
    player.meanwhile = [&, wasBlocked = true, view = std::string()]() mutable {
        const bool blocked = player.isInputBlocked();
        // The single | makes both exchanges run. With || a change of the first would leave the
        // view outdated and cause another measuring later.
        const bool changed = std::exchange(wasBlocked, blocked) | (std::exchange(view, player.topView()) != view);
        if (changed && !blocked) measure(*SceneManager::getInstance()->currentScene);
    };
    playBothScenarios(player);
    for (const auto& [name, enough] : hasRoom) EXPECT_TRUE(enough) << name;
    EXPECT_GT(hasRoom.size(), 200u) << "the measuring has missed most of the game";
}

}  // namespace
