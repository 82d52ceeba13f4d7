/*
 * Runs actions on nodes of a bare stage and checks the values, the order and the timing they
 * produce. Time passes only through the host's waits or direct ticks, so results can be compared
 * with exact numbers. Steps that fall within one frame, and callbacks that start or stop actions,
 * get the closest look.
 */
#include "Stage.h"

namespace engine {
namespace {

using Actions = Stage;

// None of these may change where an action ends or in which order its steps run, so two tests
// below repeat their checks under each.
const std::pair<const char*, Action (*)(Action)> WRAPPINGS[] = {
    {"plain", [](Action action) { return action; }},
    {"eased in", [](Action action) { return easeIn(action, 3); }},
    {"eased out", [](Action action) { return easeOut(action); }},
    {"eased in and out", [](Action action) { return easeInOut(action); }},
    {"beside a longer one",
     [](Action action) {
         return spawn({delay(1), action});
     }},
};

TEST_F(Actions, EndOnTheirExactValues) {
    for (const auto& [name, wrap] : WRAPPINGS) {
        // No time at all, less than a frame, and a longer time: rounding must not leave a value
        // just short of its target in any of them.
        for (const float seconds : {0.0f, 0.001f, 0.37f}) {
            SCOPED_TRACE(name + (' ' + std::to_string(seconds)));
            Node *absolute = add({0.7f, 3.3f, 0, 0}), *relative = add({10, 20, 0, 0});
            absolute->setOpacity(3);
            absolute->setColor({7, 99, 201});
            absolute->setRotation(270.1f);
            absolute->run(wrap(spawn({fadeIn(seconds), tintTo(seconds, Color::WHITE), moveTo(seconds, {100.1f, -7}),
                                      scaleTo(seconds, {0.24f, -1}), rotateTo(seconds, 360)})));
            // Turning back by 30 has to end on 360 again and not on 0, since angles are not
            // reduced. The move beside it goes from 10 to -630.
            relative->setRotation(360);
            relative->run(wrap(sequence({rotateBy(seconds, -30), rotateBy(seconds, 30)})));
            relative->run(wrap(moveBy(seconds, {-640, 0})));
            host->wait(1);

            EXPECT_EQ(absolute->getOpacity(), 255);
            EXPECT_EQ(absolute->getColor(), Color::WHITE);
            EXPECT_EQ(absolute->getPosition(), Vec2(100.1f, -7));
            EXPECT_EQ(absolute->getScale(), Vec2(0.24f, -1));
            EXPECT_EQ(absolute->getRotation(), 360);
            EXPECT_EQ(relative->getRotation(), 360);
            EXPECT_EQ(relative->getPosition(), Vec2(-630, 20));
        }
    }
}

TEST_F(Actions, EveryStepRunsOnceInOrderHoweverLongTheFrames) {
    for (const auto& [name, wrap] : WRAPPINGS) {
        for (const float dt : {0.001f, FRAME, 0.1f}) {
            Node* node = add();
            const auto noteX = [&] { note(std::to_string(int(node->getPosition().x)))(); };
            node->run(wrap(sequence({call(note("first")), delay(0),
                                     repeat(3, sequence({moveBy(0.02f, {1, 0}), call(noteX), moveBy(0, {10, 0})})),
                                     call(noteX), call(note("last"))})));
            for (float time = 0; time < 1.5f; time += dt) director().tick(dt);
            // Each round moves by 1, notes the position and jumps by 10: it notes 1, goes on to
            // 11, notes 12, goes on to 22, notes 23 and ends on 33.
            EXPECT_EQ(takeNotes(), "first 1 12 23 33 last") << name << ' ' << dt;
        }
    }
}

TEST_F(Actions, AnEndlessActionLosesNoRoundAndStopsFromWithin) {
    int rounds = 0;
    scene()->run(repeatForever(sequence({call([&] {
                                             if (++rounds == 150) scene()->stopAllActions();
                                         }),
                                         delay(0.01f)})));
    host->wait(1);
    // One call at the start and one after each of the hundred delays of 0.01. The next second
    // would reach 201, but the callback stops its own action at 150.
    EXPECT_EQ(rounds, 101);
    host->wait(1);
    EXPECT_EQ(rounds, 150);
}

TEST_F(Actions, AFadeStartsFromTheOpacityOfItsOwnBeginningAndArrivesNoEarlierThanItsEnd) {
    Node* node = add();
    node->run(sequence({delay(1), fadeIn(10)}));
    host->wait(0.5f);
    // Set during the delay, this is the value the fade must start from. At six seconds it is
    // halfway through its ten, at 155 + 50 = 205.
    node->setOpacity(155);
    host->wait(5.5f);
    EXPECT_EQ(node->getOpacity(), 205);
    // This is one frame before the end, when the opacity must not have been rounded up to 255 yet.
    host->wait(5 - FRAME);
    EXPECT_LT(node->getOpacity(), 255);
}

TEST_F(Actions, EasingBendsTheTimeOfAWholeSequence) {
    // Both legs run at the same speed, so x is simply the share of the time as eased. At a
    // quarter, easeIn gives 0.25 squared, or 6.25. Were each leg eased by itself, it would be
    // 12.5.
    const auto twoLegs = sequence({moveTo(0.5f, {50, 0}), moveTo(0.5f, {100, 0})});
    const struct {
        Action action;
        float atAQuarter, atThreeQuarters;
    } cases[] = {
        {easeIn(twoLegs), 6.25f, 56.25f},
        {easeIn(twoLegs, 3), 1.5625f, 42.1875f},
        {easeOut(twoLegs), 43.75f, 93.75f},
        {easeInOut(twoLegs), 12.5f, 87.5f},
    };
    for (const auto& [action, atAQuarter, atThreeQuarters] : cases) {
        Node* node = add();
        node->run(action);
        host->wait(0.25f);
        EXPECT_NEAR(node->getPosition().x, atAQuarter, 0.01);
        host->wait(0.5f);
        EXPECT_NEAR(node->getPosition().x, atThreeQuarters, 0.01);
    }
}

// The start counts within one turn, and a difference of more than half a turn is corrected by one
// turn. From 270 to 0 it is -270, which becomes 90 and ends on 360. From 0 to 1000 only one turn
// comes off, which leaves 640. Exactly 180 stays as it is.
TEST_F(Actions, RotateToCorrectsTheDifferenceOnceAndNeverNormalises) {
    const struct {
        float from, to, halfway, end;
    } cases[] = {{270, 0, 315, 360}, {360, 450, 45, 90}, {0, 1000, 320, 640}, {0, 180, 90, 180},
                 {0, 270, -45, -90}, {3, -3, 0, -3},     {730, 20, 15, 20}};
    for (const auto [from, to, halfway, end] : cases) {
        Node* node = add();
        node->setRotation(from);
        node->run(rotateTo(1, to));
        host->wait(0.5f);
        EXPECT_EQ(node->getRotation(), halfway) << from << " to " << to;
        host->wait(0.5f);
        EXPECT_EQ(node->getRotation(), end) << from << " to " << to;
    }
}

TEST_F(Actions, MovesByAnOffsetAddUp) {
    Node* node = add();
    // Two moves on one node run at once, and each adds only its own part: 640 - 40 = 600 across
    // and 100 up.
    node->run(moveBy(1, {640, 0}));
    node->run(moveBy(0.5f, {-40, 100}));
    host->wait(1);
    EXPECT_NEAR((node->getPosition() - Vec2{600, 100}).length(), 0, 0.01);
}

TEST_F(Actions, TimersOfOneFrameFireInDueOrderThenInTheOrderStarted) {
    Node *older = add(), *newer = add();
    // The second timer of the sequence counts from when the first was due, so "e" comes at 0.010,
    // still within this frame. "c" and "d" are both due at 0.005 and keep the order in which they
    // were started.
    older->run(sequence({after(0.002f, note("b")), after(0.008f, note("e"))}));
    newer->run(after(0.005f, note("c")));
    older->run(after(0.005f, note("d")));
    newer->run(after(0.001f, note("a")));
    host->frame();
    EXPECT_EQ(notes, "a b c d e");
}

TEST_F(Actions, TimersThatStartEachOtherDoNotDrift) {
    int count = 0;
    const std::function<void()> again = [&] {
        ++count;
        scene()->run(after(0.025f, again));
    };
    again();
    host->wait(10);
    // The first call and 10 / 0.025 = 400 more. If each new timer counted from the frame in which
    // it was started instead of from when the last was due, some would be lost.
    EXPECT_EQ(count, 401);
}

TEST_F(Actions, WhatAPollingCallbackStartsTakesItsFullTime) {
    Node* node = add();
    bool ready = false;
    // The callback starts itself again without any delay until ready is set. The two seconds spent
    // so must not be credited to the fade, which is only half done after half a second.
    const std::function<void()> poll = [&] { node->run(ready ? fadeOut(1) : call(poll)); };
    poll();
    host->wait(2);
    ready = true;
    host->wait(0.5f);
    EXPECT_NEAR(node->getOpacity(), 128, 5);
}

TEST_F(Actions, AStallCountsAsOneShortFrameAndStoppedFramesAsNone) {
    Node* node = add();
    node->run(moveTo(1, {100, 0}));
    // A tick of sixty seconds moves the node no further than the longest frame allowed. The
    // stopped minute and the empty tick add nothing.
    director().tick(60);
    director().stopFrames();
    host->wait(60);
    director().startFrames();
    director().tick(0);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100 * Director::LONGEST_FRAME);
}

}  // namespace
}  // namespace engine
