/*
 * Fills PlayFigures by playing on a Stage that draws and saves for real, then once more headless
 * against the clock. On the stage one Player walks through every view twice and then draws on the
 * memo pad, so the second round's memory can be set against the first's. The memory is read before
 * the pad is filled, which keeps that stroke out of the growth.
 */
#include "Playing.h"

#include <unistd.h>

#include <cmath>

#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Meter.h"
#include "Support/PhonePlay.h"
#include "Support/Walkthrough.h"

namespace benchmark {
namespace {

/// Without a restart, which would hide whatever has piled up.
void returnToFirstTitle(Player& player) {
    director().settings().set(DataManager::LINE, false);
    SceneManager::getInstance()->sceneWithFade(SceneType::Title, 0.1f);
    player.settle();
}

/// The frames of a stroke on a pad that holds 10,000 segments already.
std::vector<FrameCost> scribble(Stage& stage) {
    constexpr int SEGMENTS = 10'000, MEASURED = 300;
    // Swings between x 40 and 600 and between y 200 and 1080, at two different rates, so that the
    // stroke does not soon retrace itself.
    const auto point = [](int i) { return Vec2{320 + 280 * std::sin(i * 0.05f), 640 + 440 * std::sin(i * 0.0317f)}; };
    host::Headless& host = stage.player.tap("header/menu").tap("memo").settle().host();
    if (!stage.player.hasOverlay("MemoLayer")) throw std::runtime_error("the memo pad did not open");

    int drawn = 0;
    const auto drawUpTo = [&](int count) {
        while (drawn < count) host.move(point(++drawn));
    };
    host.down(point(0));
    drawUpTo(SEGMENTS);
    // Nothing is drawn while the pad fills, so this discarded recording takes the first picture of
    // all the segments. Only the 300 moves that follow are measured.
    stage.record(false, [&] { host.frame(); });
    const auto frames = stage.record(true, [&] { drawUpTo(SEGMENTS + MEASURED); });
    host.up(point(drawn));
    return frames;
}

void measureOnStage(PlayFigures& figures) {
    Stage stage;
    Player& player = stage.player;
    const auto playStep = [&](const Step& step) { step.play(player); };
    // The first frame, which also saves, belongs to the launch.
    stage.record(false, [&] { player.launch().host().frame(); });

    // The inner recording keeps the popping out of the story's frames; reading the rules and
    // closing the zoom still count there.
    const auto playBalloonsInRealTime = [&](const Step& step) {
        if (step.name != "balloon game") return playStep(step);
        readRules(openPhone(player).tap("icon2"));
        figures.balloonGame = stage.record(true, [&] { popBalloons(player); });
        player.closeZoom();
    };
    figures.story = stage.record(false, [&] { walkEveryView(player, playBalloonsInRealTime); });
    figures.peakMiB = peakMemoryMiB(getpid());
    const double heapAfterFirstRound = heapInUseMiB();

    returnToFirstTitle(player);
    stage.record(false, [&] { walkEveryView(player, playStep); });
    figures.peakGrowthMiB = peakMemoryMiB(getpid()) - figures.peakMiB;
    figures.heapGrowthMiB = heapInUseMiB() - heapAfterFirstRound;

    figures.memoPad = scribble(stage);
}

}  // namespace

PlayFigures measurePlay() {
    PlayFigures figures;
    measureOnStage(figures);

    const double start = wallMs();
    Player player;
    playBothScenarios(player);
    figures.headlessMs = wallMs() - start;
    return figures;
}

}  // namespace benchmark
