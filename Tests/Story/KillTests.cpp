// No kill and no failing disk costs the player their game.
#include <ranges>
#include <set>

#include "Support/GameTest.h"
#include "Support/Walkthrough.h"

namespace {

using Saves = host::MemoryStorage::Saves;

/// Remembers each state that the disk passes through, which is what a kill at that moment would leave behind.
class WatchedStorage : public host::MemoryStorage {
public:
    std::vector<Saves> states;

    bool write(const std::string& name, const std::string& bytes) override {
        noted(MemoryStorage::write(name, bytes.substr(0, bytes.size() / 2)));
        return noted(MemoryStorage::write(name, bytes));
    }
    bool rename(const std::string& from, const std::string& to) override {
        return noted(MemoryStorage::rename(from, to));
    }
    bool remove(const std::string& name) override { return noted(MemoryStorage::remove(name)); }

private:
    /// The settings are left out: they change with every second of play, and hold no progress.
    bool noted(bool result) {
        Saves tables = saves;
        std::erase_if(tables, [](const auto& file) { return file.first.starts_with("settings"); });
        if (states.empty() || states.back() != tables) states.push_back(std::move(tables));
        return result;
    }
};

/// All of the running game's progress.
std::string progress() {
    std::string flags;
    for (int id = int(ConditionType::TutorialShown); id <= int(ConditionType::HuntStickBoxOpened); ++id) {
        flags += isComplete(ConditionType(id)) ? 'x' : '.';
    }
    for (const Item* item : ItemManager::getInstance()->getItems())
        flags += item->isUse() ? 'u' : item->isGet() ? 'g' : '.';
    return flags;
}

std::vector<ItemType> itemsOwned() {
    std::vector<ItemType> owned;
    for (const Item* item : ItemManager::getInstance()->getItems()) {
        if (item->isGet() && !item->isUse()) owned.push_back(item->getType());
    }
    return owned;
}

using Kills = GameTest;

TEST_F(Kills, AtEveryWriteAndInTheMiddleOfEveryAnimationLeaveAGameThatCanBeFinished) {
    WatchedStorage watched;
    player.options.storage = &watched;
    // Going to the background saves whatever an animation has changed so far.
    player.meanwhile = [&, frames = 0]() mutable {
        if (!player.isInputBlocked() || ++frames % 12 != 0) return;
        player.host().background();
        player.host().foreground();
    };
    playBothScenarios(player).kill();
    player.options.storage = nullptr;
    player.meanwhile = [] {};
    RecordProperty("states", int(watched.states.size()));

    // From the last state back, so that each needs playing only until it joins one that has been finished.
    std::set<std::string> finished;
    for (const Saves& state : watched.states | std::views::reverse) {
        player.kill();
        player.disk.saves = state;
        const std::string start = (player.launch(), progress());
        if (finished.contains(start)) continue;
        SCOPED_TRACE(start);

        if (player.restart().hasOverlay("TutorialLayer")) player.tap("skip");
        if (player.scene() == "GameScene") {
            EXPECT_EQ(player.items(), itemsOwned());
        }
        while (player.scene() == "GameScene" && !finished.contains(progress())) playNextStep(player);
        finished.insert(start);
    }
    RecordProperty("games", int(finished.size()));
    EXPECT_GT(finished.size(), escapeSteps().size() + huntSteps().size());
    EXPECT_THAT(logged.take(LogLines::Level::Warning), IsEmpty()) << "no file counts as damaged";
}

class UnwritableStorage : public host::MemoryStorage {
public:
    enum class State { Sound, Full, ReadOnly };
    State state = State::Sound;

    bool write(const std::string& name, const std::string& bytes) override {
        if (state == State::Full) MemoryStorage::write(name, bytes.substr(0, 10));
        return state == State::Sound && MemoryStorage::write(name, bytes);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return state != State::ReadOnly && MemoryStorage::rename(from, to);
    }
    bool remove(const std::string& name) override { return state != State::ReadOnly && MemoryStorage::remove(name); }
};

TEST_F(Kills, AFullOrReadOnlyFolderKeepsTheOldSaveAndPlayGoesOn) {
    using enum UnwritableStorage::State;
    for (const auto fault : {Full, ReadOnly}) {
        UnwritableStorage folder;
        player.options.storage = &folder;
        playNextStep(startNewGame(player.launch()));
        const Saves before = folder.saves;

        folder.state = fault;
        for (int step = 0; step < 15; ++step) playNextStep(player);
        EXPECT_EQ(folder.saves, before);
        EXPECT_THAT(logged.take(LogLines::Level::Warning), Not(IsEmpty()));

        // The next save that works brings all of it to the disk.
        folder.state = Sound;
        const std::string played = (playNextStep(player), progress());
        EXPECT_EQ((player.restart(), progress()), played);
        player.kill();
    }
}

}  // namespace
