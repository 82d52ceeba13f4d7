/*
 * Checks that saved progress survives storage faults, damaged tables and unreadable files. The
 * tests strike the storage at a chosen step or edit the saved bytes, relaunch, and compare what
 * the next run finds with the state before or after. Log warnings serve as evidence: they tell
 * whether the game noticed a failure. Note that restart() mends the storage, so a fault lasts only
 * until the next call of it.
 */
#include "Engine/KeyValueStore.h"
#include "Manager/Launched.h"
#include "Quorin/Common.h"
#include "Scene/SaveNotice.h"

using Quorin::Common::replaceString;
using testing::Contains, testing::HasSubstr, testing::IsEmpty;
using Fault = FaultyStorage::Fault;
using namespace std::string_literals;

namespace {

const std::string CONDITIONS = "Condition.csv", ITEMS = "Item.csv", HINTS = "Hint_English.csv";

class Saving : public Launched {
protected:
    /// A new run on a saved game with a mark in each of the three tables.
    void startFromSomeProgress() {
        // Without this, marks and set-aside files from an earlier pass of a loop would leak into
        // the next.
        storage.saves.clear();
        restart();
        item(ItemType::Honey)->obtainItem();
        progress()->getHint()->releaseHint();
        progress()->complateCondition(ConditionType::PostBoxSolved);
        // Relaunches so that the tests start from what was read back from storage, not from what
        // was still in memory.
        restart();
    }
    static bool hasHoney() { return item(ItemType::Honey)->isGet(); }
    static bool hasReadFirstHint() { return tables()->createRecords<Hint>(HINTS).front()->isOpen(); }
    // Takes the warnings out of the log, so the next call reports only newer ones. A test that
    // asks twice gets each warning once.
    std::vector<std::string> warnings() { return logged.take(LogLines::Level::Warning); }

    // Copies the rows, so a state taken earlier can still be compared after tables have changed or
    // the game was relaunched.
    static std::vector<std::vector<CsvData::Row>> state() {
        return {tables()->getCsvData(CONDITIONS)->getRows(), tables()->getCsvData(ITEMS)->getRows(),
                tables()->getCsvData(HINTS)->getRows()};
    }
};

TEST_F(Saving, WhereverAFaultStrikesTheNextRunFindsAllOfAStepOrNoneOfIt) {
    const std::map<std::string, std::function<void()>> steps = {
        {"one condition", [] { progress()->complateCondition(ConditionType::OvenSolved); }},
        {"a new game", [] { progress()->resetAllData(); }},
        {"a trade",
         [] {
             tables()->saveTogether([] {
                 item(ItemType::Honey)->use();
                 // A save in the middle of the trade must not write the half that is done, or a
                 // fault could leave the honey spent and no dough.
                 tables()->saveAll();
                 item(ItemType::Dough)->obtainItem();
             });
         }},
        {"an ending",
         [] {
             tables()->saveTogether([] {
                 // The inner group must wait for the outer one. If it were saved by itself, a
                 // fault could leave the game cleared without the reset that belongs to it.
                 tables()->saveTogether([] { progress()->complateCondition(ConditionType::GameCleared); });
                 progress()->resetGingerBread();
             });
         }},
    };
    for (const auto& [name, step] : steps) {
        for (const Fault fault : {Fault::Fail, Fault::Kill}) {
            // Moves the fault one storage step later on each pass, until a step runs through
            // without meeting it. If a save took four storage steps, the passes would be 0 to 4,
            // the last without a fault. The check for 0 lets the first pass in, when hasStruck()
            // has nothing to tell yet.
            for (int goodSteps = 0; goodSteps == 0 || storage.hasStruck(); ++goodSteps) {
                SCOPED_TRACE(name + ", after good steps: " + std::to_string(goodSteps));
                startFromSomeProgress();
                const auto before = state();
                storage.strikeAfter(goodSteps, fault);
                step();
                const auto changed = state();
                // A step that changes nothing would make old and new state equal, and the
                // comparison below would pass whatever was saved.
                ASSERT_TRUE(changed != before);

                const bool reportedFailure = !warnings().empty();
                // A fault at the very first step has to be reported. Later ones may strike when
                // the save is already certain to be completed, and then silence is right.
                EXPECT_TRUE(goodSteps > 0 || reportedFailure);
                restart();
                // The report is binding: a warning means the next run finds the old state in all
                // three tables, and silence means it finds the new one, even if the fault struck.
                // No mixture is accepted.
                EXPECT_TRUE(state() == (reportedFailure ? before : changed));
                EXPECT_THAT(warnings(), IsEmpty());
            }
        }
    }
}

TEST_F(Saving, AFailedSaveGoesWithTheNextAndAnUnchangedTableIsLeftAlone) {
    storage.strikeAfter(0, Fault::Fail);
    progress()->complateCondition(ConditionType::OvenSolved);
    EXPECT_THAT(warnings(), Contains(HasSubstr(CONDITIONS)));
    // The failed change is still in memory, and this save has to bring it to storage.
    tables()->saveAll();

    // Here the fault is a detector: with nothing changed, saving should not touch the storage, so
    // it never strikes.
    storage.strikeAfter(0, Fault::Fail);
    tables()->saveAll();
    EXPECT_FALSE(storage.hasStruck());

    restart();
    EXPECT_TRUE(holds(ConditionType::OvenSolved));
}

TEST_F(Saving, ADamagedTableIsKeptAsideAndStartsAfresh) {
    using Text = const std::string&;
    const std::map<std::string, std::function<std::string(Text)>> damages = {
        {"empty", [](Text) { return ""; }},
        {"binary", [](Text) { return std::string("\0\xff\n\x01,\0", 6); }},
        {"cut in half", [](Text bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"last flag cut off", [](Text bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"last cell cut off", [](Text bytes) { return bytes.substr(0, bytes.size() - 2); }},
        {"row missing", [](Text bytes) { return bytes.substr(0, bytes.rfind('\n')); }},
        {"column missing", [](Text bytes) { return "id" + bytes.substr(bytes.find('\n')); }},
        {"rows out of order",
         [](Text bytes) {
             auto lines = Quorin::Common::splitString(bytes, "\n");
             std::swap(lines[1], lines[2]);
             return Quorin::Common::joinStrings(lines, "\n");
         }},
    };
    for (const std::string& table : {CONDITIONS, ITEMS, HINTS}) {
        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE(table + ", " + name);
            startFromSomeProgress();
            const std::string damaged = storage.saves[table] = damage(storage.saves[table]);

            for (const bool isFirstRun : {true, false}) {
                restart();
                // Conditions and items stand or fall together: damage to either starts both afresh
                // and leaves the hints alone. Damage to the hints costs only the hints.
                EXPECT_EQ(holds(ConditionType::PostBoxSolved), table == HINTS);
                EXPECT_EQ(hasHoney(), table == HINTS);
                EXPECT_EQ(hasReadFirstHint(), table != HINTS);
                EXPECT_EQ(tables()->getCsvData(table)->getRows(), CsvData::createPackaged(table)->getRows());
                // The first run sets the table aside and warns. The second finds nothing wrong and
                // must be silent.
                EXPECT_EQ(warnings().empty(), !isFirstRun);
            }
            // Compared after both runs, so the second must not have replaced the copy either.
            EXPECT_EQ(storage.saves.at(table + ".damaged"), damaged);
        }
    }
}

// Nothing of such a file was seen, so nothing may be judged by it: the game must not start, over it or over any other.
TEST_F(Saving, AFileThatCannotBeReadEndsTheLaunchAndChangesNothing) {
    for (const std::string& file :
         {CONDITIONS, ITEMS, HINTS, std::string(engine::KeyValueStore::FILE_NAME), "journal"s}) {
        SCOPED_TRACE(file);
        startFromSomeProgress();
        // Both would be changed at once by a launch that went on: one table set aside, and a save completed.
        storage.saves[file == CONDITIONS ? HINTS : CONDITIONS] = "damaged";
        // Chosen so that the unreadable table, the damaged one and the one with a save pending are
        // three different tables. For Item.csv, for instance, these are Item.csv, Condition.csv
        // and Hint_English.csv.
        const std::string pending = file == ITEMS ? HINTS : ITEMS;
        // Imitates a save interrupted before its end: the journal names the table and the new
        // contents lie beside it under ".new".
        storage.saves["journal"] = pending + '\n';
        storage.saves[pending + ".new"] = storage.saves[pending];
        const auto before = storage.saves;

        storage.unreadable = {file};
        try {
            restart();
            ADD_FAILURE() << "it launched";
        } catch (const engine::UnreadableFile& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
        }
        // Mending the storage does not lift this, as the launch above shows, so it is cleared by
        // hand before the next file.
        storage.unreadable.clear();
        EXPECT_TRUE(storage.saves == before);
        EXPECT_THAT(warnings(), IsEmpty());
    }
}

TEST_F(Saving, AFailingDiskIsToldOnceUntilASaveHasWorkedAgain) {
    // A notice that has gone by itself comes back only if it is told again.
    const auto reasonShown = [&]() -> std::string {
        // Looks for the notice in the current scene and gives its reason, or an empty text if none
        // is up. The path to the label follows the notice's node tree, so it has to change with
        // it.
        for (const Ref<Node>& child : scenes()->currentScene->getChildren()) {
            if (!dynamic_cast<SaveNotice*>(child.get())) continue;
            return dynamic_cast<Label*>(child->getChildren().at(0)->findChild("card")->findChild("reason"))
                ->getString();
        }
        return "";
    };
    const auto letItGo = [&] {
        host->wait(SaveNotice::FADE_IN_SECONDS + SaveNotice::SHOWN_SECONDS + SaveNotice::FADE_OUT_SECONDS + 0.1f);
    };
    // Unlike Fail, this fault stays in force until mend(), so the saves that follow fail as well.
    storage.strikeAfter(0, Fault::Kill);
    progress()->complateCondition(ConditionType::OvenSolved);
    host->frame();
    EXPECT_EQ(reasonShown(), "The disk reports an error.\nPlay on: the game keeps trying.");
    EXPECT_THAT(warnings(), Contains(HasSubstr(CONDITIONS)));
    letItGo();
    ASSERT_EQ(reasonShown(), "");

    progress()->complateCondition(ConditionType::PostBoxSolved);
    // A table and a setting are now both changed on the failing disk, and neither may bring the
    // notice or the warning back.
    director().settings().set("sound", 1);
    host->frame();
    EXPECT_EQ(reasonShown(), "");
    EXPECT_THAT(warnings(), IsEmpty());

    storage.mend();
    // A save that works shows nothing, but it makes the next failure news again, which the second
    // fault then proves.
    item(ItemType::Honey)->obtainItem();
    tables()->saveAll();
    host->frame();
    EXPECT_EQ(reasonShown(), "");
    storage.strikeAfter(0, Fault::Fail);
    item(ItemType::Dough)->obtainItem();
    tables()->saveAll();
    host->frame();
    EXPECT_NE(reasonShown(), "");
    EXPECT_THAT(warnings(), Contains(HasSubstr(ITEMS)));

    restart();
    // What failed earlier was saved along with the honey. The dough came after that and its own
    // save failed.
    EXPECT_TRUE(holds(ConditionType::OvenSolved) && holds(ConditionType::PostBoxSolved) && hasHoney());
    EXPECT_FALSE(item(ItemType::Dough)->isGet()) << "it goes with the next save";
}

TEST_F(Saving, AFaultWhileSettingDamageAsideNeverLeavesHalfAGame) {
    for (const auto& [table, fault] :
         {std::pair{CONDITIONS, Fault::Kill}, {ITEMS, Fault::Kill}, {ITEMS, Fault::Fail}}) {
        for (int goodSteps = 0; goodSteps == 0 || storage.hasStruck(); ++goodSteps) {
            startFromSomeProgress();
            // The old run ends before its table is emptied, so it cannot write over the damage.
            host.reset();
            storage.saves[table] = "";
            storage.strikeAfter(goodSteps, fault);
            // Launched by hand because restart() would mend the storage and take the fault away
            // before it could strike.
            host.emplace(host::Headless::Options{.storage = &storage}).launch(game);
            EXPECT_FALSE(hasHoney());

            restart();
            // Whatever the faulty launch managed to do, the next one must not bring back the honey
            // or the condition alone.
            EXPECT_FALSE(hasHoney() || holds(ConditionType::PostBoxSolved)) << table << " after " << goodSteps;
        }
    }
}

TEST_F(Saving, AnEditorsLineEndsAreNoDamage) {
    startFromSomeProgress();
    const auto before = state();
    for (const std::string& table : {CONDITIONS, ITEMS, HINTS}) {
        // Adds a line break at the end and turns all of them into carriage return and line feed.
        // The rows read must stay the same.
        storage.saves[table] = replaceString(storage.saves[table] + '\n', "\n", "\r\n");
    }
    restart();
    EXPECT_TRUE(state() == before);
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(Saving, HintsAreSavedInTheTableOfTheirLanguage) {
    for (const auto& [language, table] : {std::pair{Language::English, "Hint_English.csv"},
                                          {Language::Japanese, "Hint.csv"},
                                          {Language::Korean, "Hint_Korea.csv"}}) {
        restart({.language = language});
        // Launching in a language must not write its table; only the opened hint does.
        EXPECT_FALSE(storage.saves.contains(table));
        progress()->provideIncentive();
        EXPECT_TRUE(storage.saves.contains(table));
    }
}

}  // namespace
