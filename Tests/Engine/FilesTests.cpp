/*
 * Checks that Files saves a group of files as a whole, finds assets along its search paths and
 * lands background saves in order, and that KeyValueStore keeps settings on top of it. The tests
 * run on FragileDisk, which counts the changes asked of it and makes a chosen one go wrong. A test
 * arms the disk, saves, and often builds a new Files or store on the same data to stand for a
 * restart.
 */
#include <gmock/gmock.h>

#include "Engine/Files.h"
#include "Engine/KeyValueStore.h"
#include "Engine/Platform.h"
#include "Support/LogLines.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

// FailsOnce spoils one change, KeepsFailing that one and those after it, and Kill throws Killed at
// it, as if the program had died there.
enum class Mishap { FailsOnce, KeepsFailing, Kill };
struct Killed {};

/// A disk in memory, on which one chosen change goes wrong.
class FragileDisk : public Storage {
public:
    Files::Contents files, assets;
    int changes = 0;

    // Counts from now: after 7 changes, arm(kind, 2) lets numbers 7 and 8 pass and dooms number 9.
    // With 0 the very next change goes wrong.
    void arm(Mishap kind, int changesBefore) {
        mishap = kind;
        doomed = changes + changesBefore;
    }
    bool hasStruck() const { return changes > doomed; }
    void recover() { doomed = INT_MAX; }

    bool hasAsset(const std::string& path) const override { return assets.contains(path); }
    std::optional<std::string> readAsset(const std::string& path) const override { return assets.at(path); }
    std::optional<std::string> read(const std::string& name) const override {
        return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
    }
    bool write(const std::string& name, const std::string& bytes) override {
        // Half of the bytes land before the outcome is known, so a failed or killed write leaves a
        // torn file behind.
        files[name] = bytes.substr(0, bytes.size() / 2);
        unflushed.insert(name);
        if (!works()) return false;
        files[name] = bytes;
        return true;
    }
    bool flush(const std::string& name) override { return works() && unflushed.erase(name); }
    bool rename(const std::string& from, const std::string& to) override {
        if (!works() || !files.contains(from)) return false;
        EXPECT_FALSE(unflushed.contains(from)) << "a power cut would leave " << to << " empty";
        files[to] = files.extract(from).mapped();
        return true;
    }
    bool remove(const std::string& name) override { return works() && files.erase(name); }

private:
    // Each write, flush, rename and remove passes through here once, so changes numbers them from
    // 0. With Kill, the changes after the doomed one work again, as in a new run.
    bool works() {
        const int change = changes++;
        if (change == doomed && mishap == Mishap::Kill) throw Killed();
        return mishap == Mishap::KeepsFailing ? change < doomed : change != doomed;
    }

    std::set<std::string> unflushed;
    Mishap mishap = Mishap::FailsOnce;
    int doomed = INT_MAX;
};

Files::Contents edition(const std::string& word, int fileCount) {
    Files::Contents contents;
    for (int i = 0; i < fileCount; ++i) contents["table" + std::to_string(i)] = word + " text " + std::to_string(i);
    return contents;
}

// Only the names in contents matter; the bytes are replaced by what files gives back, or by
// "missing" where it has nothing saved.
Files::Contents readBack(const Files& files, Files::Contents contents) {
    for (auto& [name, bytes] : contents) bytes = files.readSaved(name).value_or("missing");
    return contents;
}

class Saving : public testing::TestWithParam<std::tuple<Mishap, int>> {
protected:
    const Mishap mishap = std::get<0>(GetParam());
    const int fileCount = std::get<1>(GetParam());
    const Files::Contents before = edition("old", fileCount), after = edition("new", fileCount),
                          later = edition("later", fileCount);
    LogLines log;

    /// False if there are fewer steps. Leaves in `expected` what the save reported, if it got that far.
    bool saveWithMishapAt(int step, FragileDisk& disk, std::optional<Files::Contents>& expected) {
        disk.files = before;
        Files files(disk);
        disk.arm(mishap, step);
        try {
            // A false from save() means that the old files must still stand. If Killed is thrown,
            // expected stays empty and either edition is acceptable later.
            expected = files.save(after) ? after : before;
            EXPECT_EQ(readBack(files, before), expected) << "in the same run";
        } catch (const Killed&) {
        }
        return disk.hasStruck();
    }
};

TEST_P(Saving, LeavesAllFilesOldOrAllNewWhicheverStepGoesWrong) {
    // Ends when a step lies beyond the last change of the save, so the number of steps need not be
    // known here.
    for (int step = 0;; ++step) {
        // The next run may have a mishap of its own while it tidies up.
        for (int nextStep = 0; nextStep <= fileCount + 1; ++nextStep) {
            SCOPED_TRACE("step " + std::to_string(step) + ", then " + std::to_string(nextStep));
            FragileDisk disk;
            std::optional<Files::Contents> expected;
            if (!saveWithMishapAt(step, disk, expected)) {
                EXPECT_EQ(disk.files, after) << "and no drafts";
                return;
            }
            disk.arm(mishap, nextStep);
            try {
                const auto found = readBack(Files(disk), before);
                // After a kill expected is empty and this compares found with itself; from then
                // on, what this run has read is binding for the next.
                EXPECT_EQ(found, expected.value_or(found));
                expected = found;
            } catch (const Killed&) {
            }

            // The third run has a healthy disk and must find one whole edition, then save normally
            // with no drafts left over.
            disk.recover();
            Files files(disk);
            const auto found = readBack(files, before);
            EXPECT_THAT(found, AnyOf(before, after));
            EXPECT_EQ(found, expected.value_or(found));
            EXPECT_TRUE(files.save(later));
            EXPECT_EQ(disk.files, later);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Saving,
                         testing::Combine(testing::Values(Mishap::FailsOnce, Mishap::KeepsFailing, Mishap::Kill),
                                          testing::Values(1, 3)));

TEST(Files, ASaveThatIsStillUnfinishedIsNotSpoiltByTheNext) {
    LogLines log;
    FragileDisk disk;
    Files files(disk);
    disk.arm(Mishap::KeepsFailing, 8);  // once the first of the two files has been renamed
    // Success is reported although the disk has failed by then, and the new Files at the end does
    // find the whole edition. The save that follows is refused and must leave that edition intact.
    ASSERT_TRUE(files.save(edition("new", 2)));
    ASSERT_TRUE(disk.hasStruck());

    EXPECT_FALSE(files.save(edition("later", 2)));
    EXPECT_THAT(log.take(LogLines::Level::Warning), ElementsAre(HasSubstr("table0"), HasSubstr("table1")));
    disk.recover();
    EXPECT_EQ(readBack(Files(disk), edition("", 2)), edition("new", 2));
}

TEST(Files, AnAssetComesFromTheFirstFolderThatHasIt) {
    LogLines log;
    FragileDisk disk;
    disk.assets = {{"z/both", "first"}, {"a/both", "second"}, {"a/one", "only"}};
    Files files(disk);
    files.addSearchPath("z");
    files.addSearchPath("a");

    EXPECT_EQ(files.readAsset("both"), "first");
    EXPECT_EQ(files.readAsset("one"), "only");
    EXPECT_FALSE(files.require("picture", "none.png"));
    EXPECT_THAT(log.take(), ElementsAre("missing picture none.png"));
}

/// As slow as a busy disk, and it notes what each file held after each rename.
class SlowDisk : public FragileDisk {
public:
    std::map<std::string, std::vector<std::string>> landed;

    bool flush(const std::string& name) override {
        // Lets further saves arrive while the writer is still busy with an earlier one.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return FragileDisk::flush(name);
    }
    bool rename(const std::string& from, const std::string& to) override {
        const bool renamed = FragileDisk::rename(from, to);
        if (renamed) landed[to].push_back(files[to]);
        return renamed;
    }
};

TEST(Files, AWriterOfItsOwnLandsSavesInOrderAndHasLandedThemAllWhenTheGameIsClosed) {
    SlowDisk disk;
    {
        // The end of this block destroys files, which must first land what is still waiting. The
        // disk is read only after that, when the writer no longer changes it.
        Files files(disk);
        files.writeInBackground();
        for (const char* word : {"first", "second", "third"}) ASSERT_TRUE(files.save(edition(word, 3)));
        ASSERT_TRUE(files.save(edition("last", 1)));
    }
    EXPECT_EQ(disk.files,
              (Files::Contents{{"table0", "last text 0"}, {"table1", "third text 1"}, {"table2", "third text 2"}}));
    // Four saves hold table0 and three hold table2, and each must land by itself, none skipped for
    // a newer one.
    EXPECT_THAT(disk.landed["table0"], ElementsAre("first text 0", "second text 0", "third text 0", "last text 0"));
    EXPECT_THAT(disk.landed["table2"], ElementsAre("first text 2", "second text 2", "third text 2"));
}

TEST(Files, AWriterOfItsOwnSendsAFailedSaveWithTheNextAndTriesAgainBeforeTheBackground) {
    LogLines log;
    SlowDisk disk;
    Files files(disk);
    files.writeInBackground();
    // The first change of the first save fails. The second save names only table1, so table0 can
    // reach the disk only if the failed save is tried again, and its older table1 must not win.
    disk.arm(Mishap::FailsOnce, 0);
    files.save(edition("new", 2));
    files.save({{"table1", "later text 1"}});
    files.drain();
    EXPECT_EQ(disk.files, (Files::Contents{{"table0", "new text 0"}, {"table1", "later text 1"}}));

    disk.arm(Mishap::FailsOnce, 0);
    // No save follows this failed one, so drain() itself has to try again.
    files.save(edition("again", 2));
    files.drain();
    EXPECT_EQ(readBack(files, edition("", 2)), edition("again", 2));
    EXPECT_THAT(log.take(LogLines::Level::Warning),
                ElementsAre(HasSubstr("table0"), HasSubstr("table1"), HasSubstr("table0"), HasSubstr("table1")));
}

class Settings : public testing::Test {
protected:
    LogLines log;
    FragileDisk disk;
    Files files{disk};
};

TEST_F(Settings, SurviveARestartAndAreWrittenOnlyWhenChanged) {
    KeyValueStore store(files);
    store.set("volume", -40);
    store.set("seen", true);
    store.flush();
    const int changes = disk.changes;
    store.set("seen", true);
    store.flushAgain();
    EXPECT_EQ(disk.changes, changes);

    const KeyValueStore restarted(files);
    EXPECT_EQ(restarted.getInt("volume"), -40);
    EXPECT_TRUE(restarted.getBool("seen"));
    EXPECT_FALSE(restarted.getBool("volume"));
    EXPECT_EQ(restarted.getInt("unknown"), 0);
}

TEST_F(Settings, ADamagedFileGivesTheDefaults) {
    // Covers text that is no JSON, JSON that is no object, and values that are no whole number or
    // too large: cut to 32 bits, 4294967297 would read as 1 and 18446744073709551615 as -1.
    for (const char* bytes : {"", R"({"volume": 4)", "[1]", "\xff\xfe", R"({"volume": "loud"})", R"({"volume": 1.5})",
                              R"({"volume": 4294967297})", R"({"volume": 18446744073709551615})"}) {
        disk.files[KeyValueStore::FILE_NAME] = bytes;
        EXPECT_EQ(KeyValueStore(files).getInt("volume"), 0) << bytes;
    }
}

TEST_F(Settings, AFailedSaveIsTriedAgainOnRequestButNotEveryFrame) {
    KeyValueStore store(files);
    store.set("volume", 40);
    disk.arm(Mishap::FailsOnce, 0);
    store.flush();
    // The disk works again by now, yet a plain flush() does not repeat a failed save, so a fresh
    // store still reads 0.
    store.flush();
    EXPECT_EQ(KeyValueStore(files).getInt("volume"), 0);

    store.flushAgain();
    EXPECT_EQ(KeyValueStore(files).getInt("volume"), 40);
}

}  // namespace
