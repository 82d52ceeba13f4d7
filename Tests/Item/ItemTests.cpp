// The item bar, the zoom, and what can be done to an item in it.
#include "Support/GameTest.h"

namespace {

using enum ItemType;

// Reads pictures from the sprites in the scene, so that the tests check what is shown as well as
// which items are held.
class Items : public GameTest {
protected:
    std::string pictureIn(int slot) const {
        // Slots count from 1. The cast to a reference throws if the node is no Sprite, so a wrong
        // path cannot pass unnoticed.
        return dynamic_cast<Sprite&>(player.node("itemList/item" + std::to_string(slot) + "/itemImage"))
            .getTextureName();
    }
    std::string zoomedPicture() const {
        // Takes the layer's first child as the picture, so an item must be zoomed when this is
        // called.
        return dynamic_cast<Sprite&>(*player.node("itemViewLayer").getChildren().front()).getTextureName();
    }

    /// The fountain runs, so the umbrella is there to be picked up.
    Save withUmbrellaOnOffer(std::vector<ItemType> held) const {
        return {.complete = {ConditionType::OutletSolved, ConditionType::CablePluggedIn}, .held = std::move(held)};
    }
};

TEST_F(Items, BarStartsInTableOrderAndFillsTheFirstGap) {
    // The items are given out of order on purpose: the bar sorts them at the start and ignores the
    // order of this list.
    player.start(withUmbrellaOnOffer({Ring, Cookie, Toothbrush}));
    EXPECT_THAT(player.items(), ElementsAre(Toothbrush, Cookie, Ring));

    // Using up the cookie empties slot 2, and the ring behind it does not move up.
    player.open(Wall::Front, {"table", "obj"}).use(Cookie);
    EXPECT_EQ(heldItem(), None);
    EXPECT_EQ(pictureIn(2), "clear.png");
    player.open(Wall::Front, {"chocolate"}).take("item");
    // The umbrella lands in slot 2, ahead of the ring, and is not selected by being picked up.
    EXPECT_THAT(player.items(), ElementsAre(Toothbrush, Umbrella, Ring));
    EXPECT_EQ(heldItem(), None);
}

TEST_F(Items, FullBarRefusesAPickUpAndLosesNothing) {
    // Six items leave no free slot.
    player.start(withUmbrellaOnOffer({Toothbrush, Mould, Cookie, Honey, Rod, Ring}));
    player.open(Wall::Front, {"chocolate", "item"}).settle();
    EXPECT_TRUE(player.hasOverlay("FrameLayer"));
    EXPECT_FALSE(isGot(Umbrella));

    // The umbrella must still lie there after the refusal, so it can be taken once the cookie has
    // freed a slot.
    player.tap("Yes").open(Wall::Front, {"table", "obj"}).use(Cookie).open(Wall::Front, {"chocolate"}).take("item");
    EXPECT_THAT(player.items(), Contains(Umbrella));
}

TEST_F(Items, FullBarSaysSoInThePlayersLanguage) {
    const std::tuple<Language, std::string, std::string> cases[] = {
        {Language::English, "Item is full.", "OK"},
        {Language::Japanese, "", ""},
        {Language::Korean, "아이템이 가득 찼습니다.", "Yes"}};
    for (const auto& [language, text, button] : cases) {
        SCOPED_TRACE(codeOf(language));
        // Set before start(), so that each pass begins its game in the language under test.
        player.options.language = language;
        player.start(withUmbrellaOnOffer({Toothbrush, Mould, Cookie, Honey, Rod, Ring}));
        player.open(Wall::Front, {"chocolate", "item"}).settle();
        EXPECT_EQ(player.text("frame/text"), text);
        EXPECT_EQ(player.text("Yes"), button);
        EXPECT_EQ(player.sees("frame/item"), language == Language::Japanese);
    }
}

TEST_F(Items, FirstTapSelectsSecondZoomsAndAnotherItemReplacesTheZoom) {
    // Two items are held, so slot 3 is empty and its tap must be silent. The one sound expected
    // comes from slot 1.
    player.start({.held = {Ring, Apple}}).tap("itemList/item3").tap("itemList/item1");
    EXPECT_THAT(player.heard(), ElementsAre(Sound::YES_BTN));
    EXPECT_EQ(player.node("item1/itemImage").getOpacity(), 255);
    EXPECT_EQ(player.node("item2/itemImage").getOpacity(), 64);
    EXPECT_FALSE(player.hasOverlay("ItemViewLayer"));

    // Slot 1 is already selected, so the first tap here zooms the ring. Neither the second tap nor
    // selecting the apple may change the zoom.
    player.tap("itemList/item1").tap("itemList/item1").select(Apple);
    EXPECT_EQ(zoomedPicture(), "Ring.jpg");
    player.zoom(Apple);
    EXPECT_EQ(zoomedPicture(), "Apple.jpg");
    EXPECT_FALSE(player.closeZoom().hasOverlay("ItemViewLayer"));
    EXPECT_TRUE(player.zoom(Apple).hasOverlay("ItemViewLayer"));
}

TEST_F(Items, BowAndArrowsJoinWhicheverIsZoomed) {
    for (const auto& [zoomed, selected] : {std::pair(Bow, Arrows), std::pair(Arrows, Bow)}) {
        // The ring is the wrong partner; the wait gives a mistaken join time to show.
        player.start({.held = {Bow, Arrows, Ring}}).zoom(zoomed).select(Ring).tapZoomedItem().wait(2);
        EXPECT_THAT(player.items(), ElementsAre(Bow, Arrows, Ring));
        player.select(selected).tapZoomedItem().closeZoom();
        EXPECT_THAT(player.items(), ElementsAre(LoadedBow, Ring));
        // The join must survive a restart, not just show in the running scene.
        EXPECT_THAT(player.restart().items(), ElementsAre(LoadedBow, Ring));
    }
}

TEST_F(Items, HuntBowIsLoadedArrowByArrow) {
    player.start(Save{.held = {HuntBlueScaleArrow, HuntFirstArrow, HuntBow}}.inBearHunt());
    player.zoom(HuntBow).select(HuntBlueScaleArrow).tapZoomedItem().closeZoom();
    EXPECT_THAT(player.items(), ElementsAre(HuntLoadedBow, HuntFirstArrow));
    EXPECT_EQ(pictureIn(1), "BowAndArrow1.jpg.png");

    // The second arrow leaves the item type as it is: one arrow or two is told by the picture
    // alone, BowAndArrow1 or BowAndArrow2.
    player.zoom(HuntFirstArrow).select(HuntLoadedBow).tapZoomedItem().settle();
    EXPECT_THAT(player.items(), ElementsAre(HuntLoadedBow));
    EXPECT_EQ(zoomedPicture(), "BowAndArrow2.jpg");
    EXPECT_EQ(pictureIn(1), "BowAndArrow2.jpg.png");
}

TEST_F(Items, EggsAndTheCapsuleGiveUpTheirContents) {
    // Each row holds the shell, the taps that it needs and what comes out; the capsule takes two
    // taps.
    const std::tuple<ItemType, int, ItemType> cases[] = {
        {DragonEgg, 1, Arrows}, {BombEgg, 1, Dial}, {HuntDragonEgg, 1, HuntHoney}, {Capsule, 2, Cheese}};
    for (const auto& [shell, taps, contents] : cases) {
        player.start({.held = {shell}}).zoom(shell);
        for (int i = 0; i < taps; ++i) player.tapZoomedItem();
        // The contents may not replace the shell before 0.9 seconds have passed since the last
        // tap.
        EXPECT_THAT(player.wait(0.9f).items(), ElementsAre(shell));
        EXPECT_THAT(player.settle().items(), ElementsAre(contents));
        EXPECT_EQ(zoomedPicture(), ItemManager::getInstance()->getItemFileName(contents));
        EXPECT_TRUE(isUsed(shell));
    }
}

}  // namespace
