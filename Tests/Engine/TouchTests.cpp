/*
 * Presses, drags and lifts a simulated finger over widgets and checks who hears it and how the
 * touch ends. Widgets note their name and the phase, so one string shows both the receivers and
 * their order, and taking the notes empties them for the next case. A touch is offered by global
 * order, then from the last drawn node down, until a node swallows it. It then stays with its
 * receivers until release or until something cuts it short.
 */
#include "Stage.h"

namespace engine {
namespace {

constexpr Rect BOX{100, 100, 200, 100};
constexpr Vec2 INSIDE{150, 150}, OUTSIDE{500, 500};

/// Hears every touch and keeps none from the nodes below.
class Eavesdropper : public Node {
public:
    // Has to be set before a touch arrives, since calling an empty std::function throws.
    std::function<void()> onBegan;

    bool swallowsTouches() const override { return false; }
    // Accepting a touch and swallowing it are separate answers: this node takes it, and the nodes
    // below are still asked.
    bool onTouchBegan(Vec2) override {
        onBegan();
        return true;
    }
};

class Touches : public Stage {
protected:
    /// Notes its name, followed by the phase.
    Widget* widget(const std::string& name = "", Node* parent = scene(), Rect box = BOX) {
        Widget* made = add<ImageView>(box, parent);
        made->setTouchEnabled(true);
        made->setTouchHandler([this, name](TouchPhase phase) {
            // The phase's number picks the word, so the words must stand in the order of the enum.
            note(name + std::array{"began", "moved", "ended", "cancelled"}[int(phase)])();
        });
        return made;
    }

    std::string tap(Vec2 location = INSIDE) {
        host->tap(location);
        return takeNotes();
    }
};

TEST_F(Touches, MovesOutsideStillArriveAndAReleaseOutsideCancels) {
    widget();
    for (const auto& [release, expected] :
         {std::pair(INSIDE, "began moved ended"), {OUTSIDE, "began moved cancelled"}}) {
        host->down(INSIDE);
        host->move(OUTSIDE);
        host->up(release);
        EXPECT_EQ(takeNotes(), expected);
    }
    // A touch belongs to whatever lay under the press. One that begins outside is not picked up
    // when it slides onto the widget.
    host->down(OUTSIDE);
    host->move(INSIDE);
    host->up(INSIDE);
    EXPECT_EQ(notes, "");
}

TEST_F(Touches, AWidgetTakesThemWhileTransparentButNotWhileHiddenOrUntouchable) {
    const struct {
        const char* state;
        void (*arrange)(Widget*);
        bool takes;
    } cases[] = {
        {"transparent", [](Widget* it) { it->setOpacity(0); }, true},
        {"in a transparent parent", [](Widget* it) { it->getParent()->setOpacity(0); }, true},
        {"hidden", [](Widget* it) { it->setVisible(false); }, false},
        {"in a hidden parent", [](Widget* it) { it->getParent()->setVisible(false); }, false},
        {"shrunk to nothing", [](Widget* it) { it->setScale(0); }, false},
        {"untouchable, though wired",
         [](Widget* it) {
             it->setTouchEnabled(false);
             // Wiring a tap after touch was switched off must not switch it on again.
             it->onTap([] {});
         },
         false},
    };
    for (const auto& [state, arrange, takes] : cases) {
        Widget* below = widget("below:");
        // The widget gets a parent of its own, so the cases that change the parent leave the one
        // below alone. Widgets of earlier cases stay in the scene, but the new pair is added last
        // and lies above them.
        Widget* it = widget("", add());
        arrange(it);
        EXPECT_EQ(director().swallowerAt(INSIDE), takes ? it : below) << state;
        EXPECT_EQ(tap(), takes ? "began ended" : "below:began below:ended") << state;
    }
}

TEST_F(Touches, TheHitTestFollowsRotationAndMirroring) {
    Node* parent = add({300, 300, 0, 0});
    Widget* bar = widget("", parent, {0, 0, 200, 20});
    bar->setRotation(45);
    // From the bar's corner at (300, 300) this point is (100, -90), which along the bar turned
    // clockwise by 45 degrees is 134 of 200 long and 7 of 20 high. The next point, (120, 0), comes
    // out 85 high and misses.
    EXPECT_EQ(tap({400, 210}), "began ended");
    EXPECT_EQ(tap({420, 300}), "") << "inside its upright bounds";
    parent->setScaleX(-1);
    EXPECT_EQ(tap({400, 210}), "");
    // Mirroring the parent turns the offset of 100 into -100, so the hit moves from x 400 to x
    // 200.
    EXPECT_EQ(tap({200, 210}), "began ended");
}

TEST_F(Touches, GoByGlobalOrderThenToTheLastDrawnAndStopAtAWidget) {
    Widget* lowest = widget("lowest:");
    Widget* parent = widget("parent:");
    widget("child:", parent, Rect::at({}, BOX.size()));
    EXPECT_EQ(tap(), "child:began child:ended");

    Eavesdropper* bridge = add<Eavesdropper>();
    bridge->onBegan = note("bridge");
    // Local order puts the bridge behind its siblings, yet the global order has it asked first. It
    // hears the touch with an empty box and passes it on to "lowest", which now draws above the
    // parent and its child.
    bridge->setLocalZOrder(-1);
    bridge->setGlobalZOrder(255);
    lowest->setLocalZOrder(1);
    EXPECT_EQ(tap(), "bridge lowest:began lowest:ended");

    // 1000 comes before the bridge's 255, and a widget swallows, so not even the bridge hears this
    // tap.
    widget("block:")->setGlobalZOrder(1000);
    EXPECT_EQ(tap(), "block:began block:ended");
}

TEST_F(Touches, NodesAddedOrRemovedByATouchDoNotGetIt) {
    widget("old:");
    Widget* removed = widget("removed:");
    // Added last, this node hears the touch first. It then removes the next in line and puts a new
    // widget ahead of everything, so the receivers must be settled before the first callback, less
    // those that have gone since.
    add<Eavesdropper>()->onBegan = [&] {
        removed->removeFromParent();
        widget("added:")->setGlobalZOrder(1000);
    };
    EXPECT_EQ(tap(), "old:began old:ended");
}

TEST_F(Touches, WhatHappensInTheMiddleOfATouchKeepsItFromBecomingATap) {
    const struct {
        const char* event;
        void (*happen)(Widget*);
        const char* expected;
    } cases[] = {
        {"untouchable for a moment",
         [](Widget* it) {
             // The widget ends up as it was, but the touch it held is forgotten: not even a cancel
             // follows.
             it->setTouchEnabled(false);
             it->setTouchEnabled(true);
         },
         "began"},
        {"removed", [](Widget* it) { it->removeFromParent(); }, "began"},
        {"hidden", [](Widget* it) { it->setVisible(false); }, "began moved cancelled"},
        {"the background",
         [](Widget*) {
             // Leaving for the background cancels the touch at once, so the later move and release
             // find no receiver.
             director().enterBackground();
             director().enterForeground();
         },
         "began cancelled"},
        {"a fade", [](Widget*) { director().fadeToScene(Scene::create(), 1, Color::WHITE); }, "began cancelled"},
    };
    // The fade has to stay the last case, because a scene takes no touches while one is running.
    for (const auto& [event, happen, expected] : cases) {
        Widget* it = widget();
        host->down(INSIDE);
        happen(it);
        host->move(INSIDE);
        host->up(INSIDE);
        EXPECT_EQ(takeNotes(), expected) << event;
    }
}

TEST_F(Touches, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    widget();
    // Finger numbers go straight to the director, as the host's helpers take none. The second
    // finger's late release must neither end anything twice nor block the tap that follows.
    director().touchBegan(1, INSIDE);
    director().touchBegan(2, INSIDE);
    director().touchMoved(2, INSIDE);
    director().touchEnded(1, INSIDE);
    director().touchEnded(2, INSIDE);
    EXPECT_EQ(takeNotes(), "began ended");
    EXPECT_EQ(tap(), "began ended");
}

TEST_F(Touches, ALostReleaseDoesNotTurnTheNextTapIntoItsEnd) {
    widget("first:");
    widget("second:", scene(), Rect::at(OUTSIDE, BOX.size()));
    // No release follows. The next press has to cancel the open touch before it starts its own, or
    // its release would end the first widget's touch as a tap.
    host->down(INSIDE);
    EXPECT_EQ(tap(OUTSIDE), "first:began first:cancelled second:began second:ended");
}

TEST_F(Touches, NeitherSceneTakesThemFromTheRequestOfAFadeToItsEnd) {
    widget("old:");
    Scene* next = Scene::create();
    widget("new:", next);
    director().fadeToScene(next, 1, Color::WHITE);
    EXPECT_EQ(tap(), "");
    host->wait(0.9f);
    // Pressed at 0.9 s of a fade of 1 s and released as it ends: a touch begun during the fade
    // must not come alive in the new scene.
    host->down(INSIDE);
    host->wait(0.1f);
    host->up(INSIDE);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(tap(), "new:began new:ended");
}

}  // namespace
}  // namespace engine
