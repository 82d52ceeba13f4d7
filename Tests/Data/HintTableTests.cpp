// The hints that the game ships with.
#include "Manager/Launched.h"
#include "Scene/HintViewLayer.h"

namespace {

// Walks through the game by its hints alone, without any scene: progress gives the next hint, and
// follow brings about what it asks for.
class HintTables : public Launched {
protected:
    static std::vector<Ref<Hint>> hints() { return tables()->createRecords<Hint>("Hint.csv"); }

    /// Does what the hint asks for: that is the first state it lists.
    static void follow(const Hint& hint) {
        // Ids above 2000 are conditions and the others items, so 2001 completes a condition and
        // 1001 obtains an item.
        const int id = std::stoi(hint.getConditionIds().front());
        if (id > 2000) return progress()->getCondition(ConditionType(id))->complate();
        item(ItemType(id))->obtainItem();
        // An item has to be obtained before it can be used, so a hint that asks for its use takes
        // both steps.
        if (hint.getConditionKeys().front() == "isUse") item(ItemType(id))->use();
    }

    /// The hints that a player reads who asks twice at every step, until `isOver`.
    static std::vector<int> playByHints(const std::function<bool()>& isOver) {
        std::vector<int> read;
        while (!isOver()) {
            Hint* hint = progress()->getHint();
            // A hint that comes back means that following it led nowhere. Stopping here lets the
            // caller's check fail instead of looping for ever.
            if (std::ranges::count(read, hint->getHintId())) break;
            read.push_back(hint->getHintId());
            hint->releaseHint();
            // Reading a nudge is enough to pass it, and the next call moves on to another hint.
            // Any other hint stays until its step is done.
            if (!hint->isPassed()) follow(*hint);
            // No frames run in this loop to release the temporary objects. The hint may go with
            // them, so it is not used after this.
            engine::drainAutoreleased();
        }
        return read;
    }
};

TEST_F(HintTables, DifferOnlyInTheirTexts) {
    const Ref<CsvData> japanese = CsvData::create("Hint.csv");
    for (const char* name : {"Hint_English.csv", "Hint_Korea.csv"}) {
        for (const char* key : {"id", "conditionId", "conditionKey", "isOpen"}) {
            // Whole columns are compared, so the rows must also come in the same order in each
            // language.
            EXPECT_EQ(CsvData::create(name)->getValues(key), japanese->getValues(key)) << name;
        }
    }
}

TEST_F(HintTables, EveryTextFitsThePanel) {
    constexpr Size ROOM_FOR_TEXT{600, 330};
    for (const Language language : {Language::English, Language::Japanese, Language::Korean}) {
        // The game is started again for each language, so that both the hints and the typesetting
        // use it.
        restart({.language = language});
        for (Hint* hint : hints()) {
            SCOPED_TRACE(hint->getHintText());
            Node* layout = HintViewLayer::create(hint)->getChildren().front();
            const Label* label = layout->child("hintTexture")->child<Label>("hintText");
            // The text must not be empty or contain an asterisk.
            EXPECT_THAT(label->getString(), testing::MatchesRegex("[^*]+"));
            EXPECT_LE(label->getBoundingBox().width, ROOM_FOR_TEXT.width);
            EXPECT_LE(label->getBoundingBox().height, ROOM_FOR_TEXT.height);
        }
    }
}

TEST_F(HintTables, LeadThroughBothScenariosAndThroughTheHuntAgain) {
    const auto cleared = [] { return holds(ConditionType::GameCleared); };
    const auto allBearsFound = [] {
        return std::ranges::all_of(ItemManager::getInstance()->getItems(),
                                   [](Item* each) { return !isBear(each->getType()) || each->isGet(); });
    };
    std::vector<int> read = playByHints(cleared);
    // Without this check a walk that got stuck would go on into the hunt with the first scenario
    // unfinished.
    ASSERT_TRUE(cleared());
    progress()->resetGingerBread();
    const std::vector<int> hunt = playByHints(allBearsFound);
    ASSERT_TRUE(allBearsFound());

    read.insert(read.end(), hunt.begin(), hunt.end());
    // Between them the two walks must read every hint in the table, so none can be there that no
    // player would ever reach.
    for (Hint* hint : hints()) EXPECT_THAT(read, testing::Contains(hint->getHintId()));

    // Only the nudges are remembered as read.
    progress()->resetGingerBread();
    std::vector<int> expected = hunt;
    // Nudges already passed in the first hunt drop out, and what is left must come in the same
    // order as before.
    std::erase_if(expected, [](int id) { return Hint::createWithId(std::to_string(id))->isPassed(); });
    EXPECT_EQ(playByHints(allBearsFound), expected);
    EXPECT_TRUE(allBearsFound());
}

TEST_F(HintTables, NoStepThatWasSkippedIsAskedForInTheHunt) {
    // Only the end of the first scenario is marked, with none of the steps that lead to it. The
    // first hint of the hunt must still be about the hunt.
    progress()->complateCondition(ConditionType::GameCleared);
    progress()->resetGingerBread();
    EXPECT_EQ(progress()->getHint()->getConditionIds().front(), std::to_string(int(ItemType::HuntApple)));
}

}  // namespace
