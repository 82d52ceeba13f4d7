/*
 * Checks how progress is read and rewritten: which hint is current, what a new game and an ending
 * clear or keep, and which picture a bow gets. Hint tests package a small table of their own and
 * relaunch. The reset tests first set every flag, so that whatever stays set was kept and whatever
 * is unset was cleared.
 */
#include "Manager/DataManager.h"
#include "Manager/Launched.h"

using testing::ElementsAre;

namespace {

constexpr auto HINT_COLUMNS = "id,text,fileName,conditionId,conditionKey,isOpen";

class Progress : public Launched {
protected:
    // The rows must begin with a line break, since the header has none at its end.
    void useHints(const std::string& rows) {
        package("Hint_English.csv", HINT_COLUMNS + rows);
        restart();
    }
    static int currentHint() { return progress()->getHint()->getHintId(); }

    static void setEveryFlag() {
        for (const auto& [name, key] : {std::pair{"Condition.csv", "isComplate"},
                                        {"Item.csv", "isGet"},
                                        {"Item.csv", "isUse"},
                                        {"Hint.csv", "isOpen"}}) {
            CsvData* table = tables()->getCsvData(name);
            for (const std::string& id : table->getValues("id")) table->setValue(id, key, "1");
        }
        tables()->saveAll();
    }
};

TEST_F(Progress, TheCurrentHintIsTheFirstWithNoneOfItsStatesOrElseTheLast) {
    useHints(
        "\n3001,an empty list is passed,,,,0"
        "\n3002,any one state will do,,2005|2006,x|x,0"
        "\n3003,picked up,,1013,isGet,0"
        "\n3004,spent: its key is missing,,2007|1013,isGet,0"
        "\n3005,a nudge,,3005,isOpen,0"
        "\n3006,the last,,2009,x,0");
    EXPECT_EQ(currentHint(), 3002);
    // An incentive opens the current hint, but opening alone does not pass it: 3002 waits for one
    // of its two conditions. 3005 names its own isOpen flag, so there the same call is enough.
    progress()->provideIncentive();
    EXPECT_EQ(currentHint(), 3002);
    progress()->complateCondition(ConditionType::DoorOpened);
    EXPECT_EQ(currentHint(), 3003);
    item(ItemType::Cheese)->obtainItem();
    EXPECT_EQ(currentHint(), 3004);
    // Getting the cheese passed 3003, whose key is isGet. In 3004 the list has two ids but one
    // key, so 1013 is without a key, and it takes the use of the item to pass it.
    item(ItemType::Cheese)->use();
    EXPECT_EQ(currentHint(), 3005);
    progress()->provideIncentive();
    // The restart shows that the opened flag was saved, not only held in memory.
    restart();
    EXPECT_EQ(currentHint(), 3006);
    progress()->complateCondition(ConditionType::StoreSolved);
    // All hints are passed now, and the last one stays current.
    EXPECT_EQ(currentHint(), 3006);
}

TEST_F(Progress, WithoutHintsNothingOpens) {
    // Only the header is left, so there is no hint for the incentive to open.
    useHints("");
    progress()->provideIncentive();
    host->background();
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
}

TEST_F(Progress, ANewGameClearsProgressAndKeepsPreferences) {
    setEveryFlag();
    DataManager* settings = DataManager::getInstance();
    settings->saveTime(90);
    settings->saveTouchCount(7);
    settings->saveHintCount(3);
    settings->saveBgmVolume(0);
    progress()->resetAllData();
    host->frame();

    restart();
    for (const char* table : {"Condition.csv", "Item.csv", "Hint_English.csv"}) {
        // The saves must equal the packaged tables byte for byte, not just have their flags
        // cleared.
        EXPECT_EQ(storage.saves[table], packaged(table));
    }
    // Asked for again, because the restart launched the game anew.
    settings = DataManager::getInstance();
    EXPECT_EQ(settings->getTime(), 0);
    EXPECT_EQ(settings->getTouchCount(), 0);
    // Time and touches start over, while the hint count and the volumes belong to the player and
    // stay.
    EXPECT_EQ(settings->getHintCount(), 3);
    EXPECT_EQ(settings->getBgmVolume(), 0);
    EXPECT_EQ(settings->getSeVolume(), 100);
}

TEST_F(Progress, AnEndingStartsTheBearHuntAndKeepsTheFirstScenario) {
    setEveryFlag();
    progress()->resetGingerBread();

    restart();
    // Conditions up to 2100 keep their flag and 2101 to 2113 lose it.
    for (int id = 2001; id <= 2113; ++id) EXPECT_EQ(holds(ConditionType(id)), id <= 2100) << id;
    for (int id = 1001; id <= 1109; ++id) {
        // Kept are 1001 to 1027 and 1042 to 1100, both got and used. Of the rest, three are handed
        // out at the start: they are got but not used, so the two checks below differ for them.
        const bool kept = id < 1028 || (id > 1041 && id <= 1100), given = id == 1030 || id == 1033 || id == 1039;
        EXPECT_EQ(item(ItemType(id))->isGet(), kept || given) << id;
        EXPECT_EQ(item(ItemType(id))->isUse(), kept) << id;
    }
}

TEST_F(Progress, ABowShowsTheArrowsLeftInIt) {
    const auto picture = [](ItemType bow) { return ItemManager::getInstance()->getItemFileName(bow); };
    EXPECT_EQ(picture(ItemType::LoadedBow), "BowAndArrow2.jpg");
    progress()->complateCondition(ConditionType::BalloonShot);
    EXPECT_EQ(picture(ItemType::LoadedBow), "BowAndArrow1.jpg");

    std::vector<std::string> seen;
    // Each arrow put in adds one to the picture, in whatever order they come, and each shot takes
    // one off: 1, 2, 3, then 2, 1.
    for (ItemType arrow : {ItemType::HuntRedScaleArrow, ItemType::HuntFirstArrow, ItemType::HuntBlueScaleArrow}) {
        item(arrow)->use();
        seen.push_back(picture(ItemType::HuntLoadedBow));
    }
    for (ConditionType shot : {ConditionType::HuntBalloonShot, ConditionType::HuntHatGiraffeShot}) {
        progress()->complateCondition(shot);
        seen.push_back(picture(ItemType::HuntLoadedBow));
    }
    EXPECT_THAT(seen, ElementsAre("BowAndArrow1.jpg", "BowAndArrow2.jpg", "BowAndArrow3.jpg", "BowAndArrow2.jpg",
                                  "BowAndArrow1.jpg"));
    EXPECT_FALSE(ItemManager::getInstance()->canShoot()) << "the bow is not selected";
    // Having the window bear counts as the third shot, so three arrows less three shots leave the
    // bare bow.
    item(ItemType::BearAtWindow)->obtainItem();
    EXPECT_EQ(picture(ItemType::HuntLoadedBow), "Bow.jpg");
}

}  // namespace
