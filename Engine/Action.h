// Timed actions, which a node runs: `lid->run(sequence({delay(1), fadeIn(0.5f), call(done)}))`.
//
// An action is a value: a list of cues on a time line. Combining actions only rearranges cues, which is why every
// step runs exactly once and in order, however long a frame takes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Geometry.h"

namespace engine {

class Node;

/// Time in whole ticks, so that delays add up exactly. A frame of 1/60 s is 1000 of them.
using Ticks = int64_t;
inline constexpr Ticks TICKS_PER_SECOND = 60000;
Ticks toTicks(float seconds);

struct Action {
    /// Sets a property for a share of the way, from 0 to exactly 1.
    using Tween = std::function<void(float share)>;

    struct Cue {
        Ticks at = 0, length = 0;
        /// Runs at `at`, and may return a tween to follow for `length`. A cue without it only marks a moment.
        std::function<Tween(Node&)> begin = {};
    };

    std::vector<Cue> cues;  ///< in order of time
    bool endless = false;

    Ticks duration() const { return cues.empty() ? 0 : cues.back().at; }
};

Action delay(float seconds);
Action call(std::function<void()> function);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);
Action removeSelf();

// Each of these starts from the value that the node has when the step begins, and ends on its exact end value.
Action fadeTo(float seconds, uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
/// Starts from the rotation modulo 360, and corrects the difference by 360, once, if it is more than half a turn.
/// The result is not normalised: 270 to 0 ends at 360, 360 to 450 ends at 90, and 0 to 1000 spins.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action sequence(const std::vector<Action>& steps);
/// All at once.
Action spawn(const std::vector<Action>& actions);
Action repeat(int times, const Action& action);
/// Cannot be part of another action.
Action repeatForever(Action action);

// These bend the time of a whole action by a power of `rate`.
Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);

}  // namespace engine
