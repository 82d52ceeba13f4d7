/*
 * Opens dialogs over the launched game and checks their buttons, their callbacks and the fitting
 * of their text. open shows a dialog and lets it settle, so a test can tap at once.
 */
#include "Common/FrameLayer.h"
#include "Support/GameTest.h"

namespace {

class Dialog : public GameTest {
protected:
    FrameLayer* open(FrameLayer::FrameType kind, const char* icon = FrameLayer::fileName::WARNING) {
        player.launch();
        FrameLayer* dialog = FrameLayer::createWithText(kind, "Tea?", icon);
        player.settle();
        return dialog;
    }
};

TEST_F(Dialog, ItsKindDecidesItsButtonsAndNothingUnderItTakesATap) {
    const struct {
        FrameLayer::FrameType kind;
        const char* icon;
        bool hasYes, hasNo;
    } cases[] = {
        {FrameLayer::FRAME_MESSAGE, FrameLayer::fileName::HINT, false, false},
        {FrameLayer::FRAME_OK, FrameLayer::fileName::ESCAPE, true, false},
        {FrameLayer::FRAME_YES_NO, FrameLayer::fileName::WARNING, true, true},
        {FrameLayer::FrameType(7), FrameLayer::fileName::CLEAR, true, true},
    };
    for (const auto& [kind, icon, hasYes, hasNo] : cases) {
        SCOPED_TRACE(kind);
        open(kind, icon);
        EXPECT_TRUE(player.sees("text"));
        EXPECT_EQ(player.canTap("Yes"), hasYes);
        EXPECT_EQ(player.canTap("No"), hasNo);
        EXPECT_EQ(player.canTap("close"), hasNo);
        // 320 is the middle of a screen 640 wide. Only a lone OK stands there; in the other kinds
        // the button keeps its place at the side.
        EXPECT_EQ(player.node("Yes").getScreenBox().middle().x == 320, kind == FrameLayer::FRAME_OK);
        EXPECT_FALSE(player.canTap("load"));
    }
}

TEST_F(Dialog, ADoubleTapOnYesActsOnceAlsoAfterASecondShow) {
    int agreed = 0;
    FrameLayer* dialog = open(FrameLayer::FRAME_YES_NO);
    dialog->setTouchEvent([&] { ++agreed; });
    dialog->show();

    // The point is taken beforehand because the first tap closes the dialog, and the second has to
    // land on the same place.
    const Vec2 yes = *player.pointOn(&player.node("Yes"));
    player.tapAt(yes).tapAt(yes);
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(player.hasOverlay("FrameLayer"));
}

TEST_F(Dialog, ANoWithAnActionKeepsItOpenAndRestsForASecond) {
    int refused = 0;
    open(FrameLayer::FRAME_YES_NO)->setTouchEventNo([&] { ++refused; });
    // The button is dead at 0.9 seconds and alive again at 1.1. That it can be tapped at all shows
    // that the dialog stayed open.
    EXPECT_FALSE(player.tap("No").wait(0.9f).canTap("No"));
    EXPECT_TRUE(player.wait(0.2f).canTap("No"));
    EXPECT_EQ(refused, 1);
}

TEST_F(Dialog, ShrinksAMessageThatIsWiderThanTheScreen) {
    open(FrameLayer::FRAME_OK)->setMessage("Would you like a cup of tea, and a slice of marzipan cake to go with it?");
    // The content size ignores scaling, so it proves that the text itself is too wide, while the
    // screen box shows the result after shrinking.
    ASSERT_GT(player.node("text").getContentSize().width, 640);
    EXPECT_LT(player.node("text").getScreenBox().width, 640);
}

}  // namespace
