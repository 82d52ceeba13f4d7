/*
 * Draws, erases and types on the memo pad, and reads the drawing back as the colour at a point.
 * The fixture starts a game and pulls the pad out, so the tests about the swipe close it first.
 * Ink comes from the last child of the sheet, a DrawNode, and the text from a label beside the
 * sheet.
 */
#include "Engine/DrawNode.h"
#include "Support/GameTest.h"

namespace {

// The first three lie on one line, so a stroke from LEFT to RIGHT runs through MIDDLE. ELSEWHERE
// is 200 above that line.
constexpr Vec2 LEFT{100, 500}, MIDDLE{300, 500}, RIGHT{500, 500}, ELSEWHERE{300, 700};

std::string times(int count, const std::string& text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

class MemoPad : public GameTest {
protected:
    MemoPad() {
        player.start();
        pullOut();
    }

    void pullOut() { player.settle().drag({{630, 600}, {500, 600}}).settle(); }
    Player& tool(const std::string& name) { return player.tap("obj/" + name); }
    void type(const std::string& text) { tool("label").host().type(text); }

    Node& sheet() { return player.node("MemoLayer.csb/back"); }
    Label& note() { return *sheet().getParent()->child<Label>("label"); }
    Color inkAt(Vec2 point) { return dynamic_cast<engine::DrawNode&>(*sheet().getChildren().back()).inkAt(point); }
};

TEST_F(MemoPad, OnlyALongEnoughSwipeFromTheRightEdgePullsItOut) {
    // A swipe has to start beyond 600 and go more than 40 to the left: 600 to 300 starts too far
    // in, 630 to 590 is exactly 40, 602 to 639 goes the wrong way, and 601 to 560 makes 41. The
    // one that opens the pad comes last, because the others need it closed.
    const struct {
        float from, to;
        bool opens;
    } swipes[] = {{600, 300, false}, {630, 590, false}, {602, 639, false}, {601, 560, true}};
    tool("close");
    for (const auto [from, to, opens] : swipes) {
        player.wait(0.5f).backToRoom().drag({{from, 160}, {to, 160}});
        EXPECT_EQ(player.hasOverlay("MemoLayer"), opens) << from << " to " << to;
    }
}

TEST_F(MemoPad, ALongSwipeRustlesOnceAndLeavesNoInk) {
    tool("close").wait(0.5f).heard();
    // One single touch pulls the pad out and then goes on across the sheet, where it must not
    // start to draw.
    player.drag({{630, 500}, LEFT, RIGHT, LEFT});
    EXPECT_THAT(player.heard(), ElementsAre("paper-take2.mp3"));
    EXPECT_EQ(inkAt(MIDDLE), Color::CLEAR);
}

TEST_F(MemoPad, ASlowSwipeIsNoTapOnWhatItBeganOn) {
    constexpr Vec2 FROM{620, 330}, TO{560, 330};
    tool("close").wait(0.5f);
    // Both ends have to lie on the table; otherwise the release could not be taken for a tap on
    // it, and the test would prove nothing.
    ASSERT_TRUE(player.node("table").claimsTouch(FROM) && player.node("table").claimsTouch(TO));
    player.host().down(FROM);
    player.host().move(TO);
    player.wait(1).host().up(TO);
    EXPECT_TRUE(player.hasOverlay("MemoLayer"));
    EXPECT_EQ(player.topView(), "HomeLayer");
}

TEST_F(MemoPad, UndoTakesBackOneStrokeAtATimeAlsoTheErasers) {
    player.drag({LEFT, RIGHT}).tapAt(ELSEWHERE);
    // The eraser is a stroke of white, wide enough to cover MIDDLE from 10 above it.
    tool("white").tapAt(MIDDLE + Vec2{0, 10});
    EXPECT_EQ(player.node("obj/image").getPosition(), player.node("obj/white").getPosition());
    EXPECT_EQ(inkAt(MIDDLE), Color::WHITE);

    tool("back");
    EXPECT_EQ(inkAt(MIDDLE), Color::BLACK);
    EXPECT_EQ(inkAt(ELSEWHERE), Color::BLACK);
    tool("back");
    EXPECT_EQ(inkAt(ELSEWHERE), Color::CLEAR);
    EXPECT_EQ(inkAt(RIGHT), Color::BLACK);
    // Three strokes were made, so the second of these taps finds nothing left to take back.
    tool("back").tap("obj/back");
    EXPECT_EQ(inkAt(MIDDLE), Color::CLEAR);
    EXPECT_EQ(player.topView(), "HomeLayer");
}

TEST_F(MemoPad, AStrokeCutOffByMinimisingIsAStrokeOfItsOwn) {
    player.host().down(LEFT);
    for (const Vec2 point : {LEFT, MIDDLE}) player.host().move(point);
    player.host().background();
    player.host().foreground();
    player.drag({ELSEWHERE, ELSEWHERE + Vec2{0, 100}});
    // Halfway between MIDDLE and ELSEWHERE, where a line would run if the new stroke were joined
    // to the one cut off.
    EXPECT_EQ(inkAt({300, 600}), Color::CLEAR);
    tool("back");
    EXPECT_EQ(inkAt(MIDDLE), Color::BLACK);
    tool("back");
    EXPECT_EQ(inkAt(MIDDLE), Color::CLEAR);
}

TEST_F(MemoPad, TenThousandSegmentsAreNoMoreToDrawThanADotAndGoWithOneUndo) {
    player.tapAt(ELSEWHERE);
    const size_t quads = director().paint().size();
    director().touchBegan(0, LEFT);
    // x sweeps from 100 to 496 in a hundred moves while y climbs by 4, so the 10,002 moves end at
    // y = 600, below the dot at ELSEWHERE.
    for (int i = 0; i <= 10'001; ++i) director().touchMoved(0, {float(100 + i % 100 * 4), float(200 + i / 25)});
    director().touchEnded(0, RIGHT);
    EXPECT_EQ(inkAt(MIDDLE), Color::BLACK);
    EXPECT_EQ(director().paint().size(), quads);

    tool("back");
    for (const float y : {200.f, 400.f, 599.f}) EXPECT_EQ(inkAt({300, y}), Color::CLEAR);
    EXPECT_EQ(inkAt(ELSEWHERE), Color::BLACK);
}

TEST_F(MemoPad, KeepsItsDrawingAndTextUntilTheBinTakesBoth) {
    player.tapAt(MIDDLE);
    type("りんご 사과");
    EXPECT_TRUE(tool("close").wait(0.5f).canTap("menu"));
    pullOut();
    EXPECT_EQ(inkAt(MIDDLE), Color::BLACK);
    EXPECT_EQ(note().getString(), "りんご 사과");

    // The bin cannot be tapped again at once, but typing already works before it comes back.
    EXPECT_FALSE(tool("trash").canTap("trash"));
    EXPECT_EQ(inkAt(MIDDLE), Color::CLEAR);
    EXPECT_EQ(note().getString(), "");
    type("new");
    EXPECT_EQ(note().getString(), "new");
    EXPECT_TRUE(player.wait(1).canTap("trash"));
}

TEST_F(MemoPad, ATextStopsAtAThousandCharactersAndShrinksToStayAboveTheTools) {
    const auto bottom = [this] {
        // getTextSize() is the size before scaling, so the height has to be multiplied by the
        // scale to find where the text ends on the screen.
        return note().getScreenBox().top() - note().getTextSize().height * note().getScale().y;
    };
    for (const char* twoCharacters : {"あ한", "a\n"}) {
        // 1002 characters go in and 1000 stay. A line break counts as one, and so does a letter of
        // several bytes.
        type(times(501, twoCharacters));
        EXPECT_EQ(note().getString(), times(500, twoCharacters));
        EXPECT_NEAR(bottom(), 180, 1);
        tool("trash");
    }
    type("short");
    EXPECT_EQ(note().getScale(), Vec2(1, 1));
}

TEST_F(MemoPad, TheTouchThatEndsTheTypingNeitherDrawsNorPressesATool) {
    type("kept");
    for (const Vec2 point : {MIDDLE, *player.pointOn(&player.node("trash"))}) {
        // Typing begins anew for each point: first the finger comes down on the bare sheet, then
        // on the bin, which must not empty the pad.
        tool("label").wait(0.5f).host().down(point);
        player.wait(0.5f).host().up(point);
        EXPECT_EQ(director().editor(), nullptr);
        EXPECT_EQ(inkAt(point), Color::CLEAR);
        EXPECT_EQ(note().getString(), "kept");
    }
    player.tapAt(MIDDLE);
    EXPECT_EQ(inkAt(MIDDLE), Color::BLACK);
}

}  // namespace
