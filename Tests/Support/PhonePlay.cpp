/*
 * Plays the phone's lock, store and two games through Player's touches. Each win function is a
 * chain read from the inside out: tap the icon, go through the pages, play, then wait for the end.
 * Taps set off animations and blocks, so the steps between them wait for what the screen shows,
 * not for a fixed time.
 */
#include "PhonePlay.h"

#include <algorithm>

namespace {

constexpr int TILES = 25;
/// How far a balloon rises while an arrow flies to it.
constexpr Vec2 LEAD{0, 60};
constexpr float LONGEST_GAME_SECONDS = 120;

/// Waits out a celebration, which is longer than any other wait.
Player& returnToPhone(Player& player) {
    const auto isBack = [&] { return player.topView() == "SmartPhoneLayer" && player.canTap("footer/back"); };
    return player.waitUntil("the home screen", isBack, 2 * Player::PATIENCE_SECONDS);
}

}  // namespace

Player& openPhone(Player& player) { return player.open(Wall::Left, {"window", "phone", "phone"}); }

Player& tracePattern(Player& player, const std::vector<int>& dots) {
    std::vector<Vec2> stroke;
    for (const int dot : dots) stroke.push_back(player.node('#' + std::to_string(dot)).getScreenBox().middle());
    return player.settle().drag(stroke);
}

Player& enterStorePassword(Player& player) { return player.dial({4, 2, 0, 1, 3}, "button"); }

Player& readRules(Player& player) {
    const Ref<Node> game = player.node("start").getParent();
    player.tap("start");
    for (int number = 1; const Ref<Node> page = game->findChild("tutorial_" + std::to_string(number)); ++number) {
        player.waitUntil("a page", [&] { return page->getOpacity() == 255; }).tap("black");
    }
    // Waits for the block to begin before settling. Settling alone could return at once, before
    // the blackout has started.
    return player.waitUntil("the blackout", [&] { return player.isInputBlocked(); }).settle();
}

std::vector<Vec2> balloonsLeft(const Player& player) {
    std::vector<Vec2> middles;
    for (const Node* part : player.node("box").getChildren()) {
        if (!part->getName().empty()) middles.push_back(part->getScreenBox().middle());
    }
    return middles;
}

Player& popBalloons(Player& player) {
    const auto isInReach = [](Vec2 balloon) { return ObjectLayer::VIEW_AREA.contains(balloon + LEAD); };
    // Both the shot and the test for the end, run at each frame of waiting. A balloon at height
    // 200 is aimed at from 260, and is left alone while that point lies outside the view.
    const auto shootOrFinish = [&] {
        const std::vector<Vec2> balloons = balloonsLeft(player);
        const auto target = std::ranges::find_if(balloons, isInReach);
        if (target != balloons.end() && !player.isInputBlocked()) player.tapAt(*target + LEAD);
        return balloons.empty();
    };
    return player.waitUntil("the last balloon", shootOrFinish, LONGEST_GAME_SECONDS);
}

Player& turnTilesUpright(Player& player) {
    for (int number = 1; number <= TILES; ++number) {
        const std::string name = std::to_string(number);
        const Ref<Node> tile = &player.node(name);
        const auto isAtRest = [&] { return tile->getRunningActionCount() == 0; };
        // Reads the angle only at rest, since a turn passes through other values. Up to three taps
        // may bring it to exactly 360; a tile that rests elsewhere after the third throws.
        for (int turns = 0; player.waitUntil("a tile", isAtRest), tile->getRotation() != 360; ++turns) {
            if (turns == 3) throw Player::Stuck("tile " + name + " does not come upright");
            player.tap(name);
        }
    }
    return player;
}

Player& winBalloonGame(Player& player) { return popBalloons(readRules(player.tap("icon2"))).closeZoom(); }

Player& winTileGame(Player& player) { return returnToPhone(turnTilesUpright(readRules(player.tap("icon3")))); }
