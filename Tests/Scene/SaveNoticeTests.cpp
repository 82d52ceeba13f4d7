// The notice that progress is not being saved, which must tell the player without getting in the way of play.

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Scene/SaveNotice.h"
#include "Support/FaultyStorage.h"
#include "Support/GameTest.h"

namespace {

using Fault = FaultyStorage::Fault;
using Why = SaveNotice::Why;

constexpr float WHOLE_LIFE = SaveNotice::FADE_IN_SECONDS + SaveNotice::SHOWN_SECONDS + SaveNotice::FADE_OUT_SECONDS;

class ASaveNotice : public GameTest {
protected:
    ASaveNotice() { player.options.storage = &disk; }
    ~ASaveNotice() override { player.kill(); }  // while its storage is still there

    /// In the room, with a close-up open, when the disk begins to fail. Going back saves.
    void failWhileInTheRoom() {
        disk.saves = Save().files();
        player.restart().open(Wall::Front, {"table"});
        disk.strikeAfter(0, Fault::Kill);
        player.back().wait(SaveNotice::FADE_IN_SECONDS);
        ASSERT_TRUE(player.hasOverlay("SaveNotice"));
    }
    Vec2 onTheNotice() { return player.node("card").getScreenBox().middle(); }

    FaultyStorage disk;
};

TEST_F(ASaveNotice, LetsPlayGoOnUnderIt) {
    failWhileInTheRoom();
    EXPECT_FALSE(player.isInputBlocked());
    EXPECT_EQ(player.tap("table").topView(), "Table") << "a tap beside it reaches the room";
    EXPECT_TRUE(player.hasOverlay("SaveNotice"));
    player.back();

    // A block keeps out a tap on the notice as on anything else, and the notice lifts no block.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1);
    player.tapAt(onTheNotice());
    EXPECT_TRUE(player.hasOverlay("SaveNotice"));
    EXPECT_TRUE(player.isInputBlocked());
    player.settle();

    // It lies over the menu button, which the tap reaches too.
    const Vec2 menu = player.node("menu").getScreenBox().middle();
    ASSERT_TRUE(player.node("card").getScreenBox().contains(menu));
    player.tapAt(menu).wait(SaveNotice::FADE_OUT_SECONDS);
    EXPECT_FALSE(player.hasOverlay("SaveNotice")) << "a tap puts it away";
    EXPECT_TRUE(player.hasOverlay("MenuLayer"));
}

TEST_F(ASaveNotice, GoesByItselfAndComesBackOnlyWhenSavingFailsAfterHavingWorked) {
    failWhileInTheRoom();
    player.wait(WHOLE_LIFE);
    EXPECT_FALSE(player.hasOverlay("SaveNotice"));
    player.open(Wall::Front, {"table"}).back().wait(1);
    EXPECT_FALSE(player.hasOverlay("SaveNotice")) << "saving still fails";

    disk.mend();
    player.open(Wall::Front, {"table"}).back().wait(1);
    EXPECT_FALSE(player.hasOverlay("SaveNotice")) << "saving works again";
    disk.strikeAfter(0, Fault::Kill);
    player.open(Wall::Front, {"table"}).back().wait(1);
    EXPECT_TRUE(player.hasOverlay("SaveNotice"));
}

// The title's buttons save, and the notice would otherwise end with the title, unread.
TEST_F(ASaveNotice, StaysForItsTimeWhenTheSceneChanges) {
    disk.saves = Save().files();
    player.launch().waitUntil("the title", [&] { return player.canTap("load"); });
    SaveNotice::show(Why::Full);
    player.wait(2).tap("load").waitUntil("the play screen", [&] { return player.scene() == "GameScene"; });
    EXPECT_TRUE(player.hasOverlay("SaveNotice"));
    player.wait(WHOLE_LIFE - 2 - SceneManager::FADE_SECONDS);
    EXPECT_FALSE(player.hasOverlay("SaveNotice"));
}

// Nobody may meet a clipped line: each reason fits the card in each language, in two lines at most.
TEST_F(ASaveNotice, SaysWhyInEachLanguageWithinTheCard) {
    for (const Language language : {Language::English, Language::Japanese, Language::Korean}) {
        player.options.language = language;
        player.launch();
        std::set<std::string> reasons;
        for (const Why why : {Why::Other, Why::Full, Why::NotAllowed, Why::Missing}) {
            SCOPED_TRACE(testing::Message() << codeOf(language) << ' ' << int(why));
            SaveNotice::show(why);
            player.wait(SaveNotice::FADE_IN_SECONDS);
            const auto& reason = static_cast<const Label&>(player.node("card/reason"));
            reasons.insert(reason.getString());
            EXPECT_LE(reason.getTextSize().width, reason.getContentSize().width);
            EXPECT_LE(reason.getTextSize().height, reason.getContentSize().height);
            const Rect card = player.node("card").getScreenBox();
            for (const char* line : {"card/title", "card/reason"}) {
                const Rect text = player.node(line).getScreenBox();
                EXPECT_EQ(text.intersection(card), text) << line;
            }
        }
        EXPECT_EQ(reasons.size(), 4u);
    }
}

}  // namespace
