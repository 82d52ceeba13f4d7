// A player who does anything at any time, from saves all along the story.
//
// MARZIPAN_RANDOM_SEED and MARZIPAN_RANDOM_ROUNDS choose other rounds, or more of them; see scripts/random-play.
#include <random>

#include "Manager/SceneManager.h"
#include "Support/GameTest.h"
#include "Support/Walkthrough.h"

namespace {

constexpr int INPUTS_PER_ROUND = 1000;

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

class Monkey {
public:
    Monkey(Player& player, uint32_t seed) : player(player), dice(seed) {}

    int inputs() const { return count; }
    bool oneIn(int n) { return dice() % n == 0; }

    void act() {
        host::Headless& host = player.host();
        ++count;
        const auto roll = dice() % 100;
        if (roll < 55) {
            host.tap(onSomeWidget());
        } else if (roll < 70) {
            host.tap(anywhere());
        } else if (roll < 85) {
            // A drag, which may stop for long enough that things change under the finger.
            host.down(oneIn(8) ? Vec2{620, 600} : onSomeWidget());
            for (int moves = int(dice() % 4); moves > 0; --moves) host.move(anywhere());
            if (oneIn(3)) host.wait(between(0, 1.5f));
            host.up(oneIn(2) ? onSomeWidget() : anywhere());
        } else if (roll < 88) {
            if (oneIn(2)) host.down(onSomeWidget());
            host.background();
            host.foreground();
            host.up(anywhere());
        } else if (roll < 90) {
            host.type("メモ 메모 memo");
        } else {
            host.wait(between(0, 2));
        }
        if (player.isInputBlocked()) host.wait(between(0, 0.6f));
        director().paint();
    }

private:
    float between(float low, float high) { return low + (high - low) * float(dice() % 1000) / 1000; }
    Vec2 within(Rect box) { return {between(box.x, box.right()), between(box.y, box.top())}; }
    Vec2 anywhere() { return within({0, 0, 640, 1136}); }

    /// A blind finger would seldom get far, so it mostly aims at something that would take the touch.
    Vec2 onSomeWidget() {
        std::vector<const Widget*> widgets;
        collect(*SceneManager::getInstance()->currentScene, widgets);
        for (int tries = 0; tries < 8 && !widgets.empty(); ++tries) {
            const Widget* widget = widgets[dice() % widgets.size()];
            const Vec2 point = within(widget->getScreenBox());
            // The menu would otherwise be open for most of the time, and the game soon be started over.
            const bool rare = widget->getName() == "menu" || widget->getName() == "Yes";
            if (director().swallowerAt(point) == widget && (!rare || oneIn(6))) return point;
        }
        return anywhere();
    }

    static void collect(const Node& node, std::vector<const Widget*>& widgets) {
        if (!node.isVisible()) return;
        if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->isTouchEnabled()) {
            widgets.push_back(widget);
        }
        for (const Node* child : node.getChildren()) collect(*child, widgets);
    }

    Player& player;
    std::mt19937 dice;
    int count = 0;
};

class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    void collectSaves() {
        startNewGame(player.launch());
        for (const auto& steps : {escapeSteps(), huntSteps()}) {
            for (const Step& step : steps) {
                saves.push_back(player.disk.saves);
                step.play(player);
            }
            playOnAfterEnding(player);
        }
    }

    /// By the controls alone, without a restart: nothing may have been left blocked, hidden or dead.
    void findTheWayBack() {
        const auto tapTheWayOut = [this] {
            if (player.isInputBlocked()) return false;
            if (player.scene() == "ClearScene") playOnAfterEnding(player);
            if (director().editor()) player.tapAt({320, 300});
            if (player.hasOverlay("MemoLayer")) player.tap("obj/close").settle();
            for (const char* button : {"No", "Yes", "skip", "load"}) {
                if (player.canTap(button)) player.tap(button);
            }
            if (player.canTap("footer/left") && player.canTap("header/menu")) return true;
            for (const char* button : {"footer/back", "close"}) {
                if (!player.canTap(button)) continue;
                player.tap(button);
                break;
            }
            return false;
        };
        player.waitUntil("the way back to the room", tapTheWayOut, 60);
    }

    void playRound(uint32_t seed) {
        constexpr Language LANGUAGES[] = {Language::English, Language::Japanese, Language::Korean};
        player.kill();
        player.options.seed = seed;
        player.options.language = LANGUAGES[seed % 3];
        // A stride that reaches every save, and far-apart ones first.
        player.disk.saves = saves[seed * 37 % saves.size()];
        player.restart();

        Monkey monkey(player, seed);
        while (monkey.inputs() < INPUTS_PER_ROUND) {
            // Someone tries to play the next step while the monkey meddles, so that it also gets at the cut-scenes.
            player.meanwhile = [&] {
                if (monkey.oneIn(player.isInputBlocked() ? 30 : 60)) monkey.act();
            };
            try {
                if (player.scene() == "GameScene") hintedStep().play(player);
            } catch (const std::exception&) {
            }
            player.meanwhile = [] {};
            for (int i = 0; i < 150; ++i) monkey.act();
            findTheWayBack();
        }

        if (player.restart().hasOverlay("TutorialLayer")) player.tap("skip");
        finishScenario(player);
    }

    std::vector<host::MemoryStorage::Saves> saves;
};

TEST_P(RandomPlay, NeverBreaksOrBlocksTheGame) {
    collectSaves();
    const int rounds = setting("MARZIPAN_RANDOM_ROUNDS", 3),
              first = setting("MARZIPAN_RANDOM_SEED", GetParam() * rounds);
    for (int seed = first; seed < first + rounds && !HasFailure(); ++seed) {
        // Before the round, because a sanitizer's report ends the process.
        std::cout << "seed " << seed << std::endl;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_NO_THROW(playRound(seed));
        EXPECT_THAT(logged.take(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, 4));

}  // namespace
