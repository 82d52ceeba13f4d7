/*
 * Builds actions as plain values: lists of cues, each with a start, a length in whole ticks and a
 * `begin` function. When a cue begins, that function reads the node's present state and returns a
 * tween, which sets the node for a share from 0 to 1. Fades, moves and the like make single cues,
 * while sequence(), spawn() and repeat() copy and shift the cues of others. The easing functions
 * keep the total time and bend the cues within it.
 */
#include "Action.h"

#include <algorithm>
#include <cmath>

#include "Log.h"
#include "Node.h"

namespace engine {
namespace {

using Tween = Action::Tween;

// The second cue has no effect and only marks the end. delay() consists of such a cue alone.
Action tween(float seconds, std::function<Tween(Node&)> begin) {
    const Ticks length = toTicks(seconds);
    return {{{0, length, std::move(begin)}, {length}}};
}

// The effect happens in `begin`, and the empty tween leaves nothing to do afterwards. The node is
// not touched after the effect, which may have removed it.
Action instant(std::function<void(Node&)> effect) {
    return {{{0, 0, [effect = std::move(effect)](Node& node) {
                  effect(node);
                  return Tween();
              }}}};
}

void append(Action& whole, const Action& part, Ticks offset) {
    // Whatever followed an endless part would have no time to start at.
    log::check(!part.endless, "an endless action cannot be part of another");
    // Each cue is copied, so the part stays unchanged and can be appended again, as repeat() does.
    for (Action::Cue cue : part.cues) {
        cue.at += offset;
        whole.cues.push_back(std::move(cue));
    }
}

/// `curve(x, rate)` gives the share of the action that is done after the share x of its time. The same curve with
/// 1 / rate is its inverse.
Action ease(Action action, double rate, double (*curve)(double, double)) {
    const double total = double(action.duration());
    // Without this, an action made only of instant effects would divide by zero below.
    if (total == 0) return action;
    // Finds when a cue must start so that the curve has reached its plain time by then, hence the
    // inverse. With easeIn at rate 2 and 1000 ticks, a cue planned for 250 starts at 500, as the
    // square of 0.5 is 0.25.
    const auto bend = [&](Ticks time) { return Ticks(std::llround(total * curve(double(time) / total, 1 / rate))); };

    for (Action::Cue& cue : action.cues) {
        const double plainAt = double(cue.at), plainLength = double(cue.length);
        const Ticks at = bend(cue.at), length = bend(cue.at + cue.length) - at;
        // A cue without length has no progress to bend and is only moved.
        if (cue.length > 0) {
            cue.begin = [=, begin = std::move(cue.begin)](Node& node) -> Tween {
                return [=, plain = begin(node)](float share) {
                    // Turns the share of the bent cue back into plain time. If the cue above was
                    // 750 long, it now runs from 500 to 1000. Its share 0.5 is tick 750, which the
                    // curve takes to 562.5, so the plain tween gets 312.5 / 750, about 0.42.
                    const double time = total * curve((double(at) + share * double(length)) / total, rate);
                    // Bent times are rounded to ticks, so the end is passed on as exactly 1 and
                    // small overshoots are clamped.
                    plain(share == 1 ? 1 : float(std::clamp((time - plainAt) / plainLength, 0.0, 1.0)));
                };
            };
        }
        cue.at = at;
        cue.length = length;
    }
    return action;
}

}  // namespace

// Rounds to the nearest tick, and a negative time becomes 0.
Ticks toTicks(float seconds) { return std::max<Ticks>(0, std::llround(double(seconds) * TICKS_PER_SECOND)); }

Action delay(float seconds) { return {{{toTicks(seconds)}}}; }

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action fadeTo(float seconds, uint8_t opacity) {
    return tween(seconds, [opacity](Node& node) -> Tween {
        // The starting opacity is read when the cue begins, not when the action is built, so a
        // fade continues from what earlier steps left.
        return [&node, from = Color::WHITE.withAlpha(node.getOpacity()), opacity](float share) {
            node.setOpacity(mix(from, from.withAlpha(opacity), share).a);
        };
    });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node& node) -> Tween {
        return [&node, from = node.getColor(), color](float share) { node.setColor(mix(from, color, share)); };
    });
}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [position](Node& node) -> Tween {
        return
            [&node, from = node.getPosition(), position](float share) { node.setPosition(mix(from, position, share)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [offset](Node& node) -> Tween {
        return [&node, from = node.getPosition(), last = node.getPosition(), offset](float share) mutable {
            // Takes in what else has moved the node since the last step. For a move by 10 from 0,
            // the half-way step sets 5; if something then shifts the node to 8, the start becomes
            // 3 and the end 13.
            from = from + (node.getPosition() - last);
            last = from + offset * share;
            node.setPosition(last);
        };
    });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, {scale, scale}); }

Action scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, [scale](Node& node) -> Tween {
        return [&node, from = node.getScale(), scale](float share) { node.setScale(mix(from, scale, share)); };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        const float from = std::fmod(node.getRotation(), 360.0f), by = degrees - from;
        // Adds or takes off a turn when the way would exceed 180 degrees. From 350 to 10 it runs
        // to 370, a turn of 20 instead of 340.
        const float to = by > 180 ? degrees - 360 : by < -180 ? degrees + 360 : degrees;
        return [&node, from, to](float share) { node.setRotation(mix(from, to, share)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 gives two full turns.
    return tween(seconds, [degrees](Node& node) {
        return [&node, from = node.getRotation(), degrees](float share) { node.setRotation(from + degrees * share); };
    });
}

Action sequence(const std::vector<Action>& steps) {
    Action whole;
    // Each step starts where the steps before it end, and an empty list gives an empty action.
    for (const Action& step : steps) append(whole, step, whole.duration());
    return whole;
}

Action spawn(const std::vector<Action>& actions) {
    Action whole;
    for (const Action& action : actions) append(whole, action, 0);
    // Appending side by side mixes up the start times, so the cues are put back in order. Being
    // stable, the sort keeps the given order among cues of the same tick.
    std::ranges::stable_sort(whole.cues, {}, &Action::Cue::at);
    return whole;
}

// `times` must not be negative, as the cast would turn it into a huge count.
Action repeat(int times, const Action& action) { return sequence(std::vector(size_t(times), action)); }

Action repeatForever(Action action) {
    // With no duration, the repetitions would never let time advance.
    action.endless = log::check(action.duration() > 0, "an endless action must take time");
    return action;
}

Action easeIn(Action action, float rate) {
    // At rate 2, a quarter is done after half the time.
    return ease(std::move(action), rate, [](double x, double power) { return std::pow(x, power); });
}

Action easeOut(Action action, float rate) {
    // At rate 2, three quarters are done after half the time.
    return ease(std::move(action), rate, [](double x, double power) { return 1 - std::pow(1 - x, power); });
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), rate, [](double x, double power) {
        // Two mirrored halves meet at 0.5. At rate 2, an eighth is done after a quarter of the
        // time.
        return x < 0.5 ? std::pow(2 * x, power) / 2 : 1 - std::pow(2 - 2 * x, power) / 2;
    });
}

}  // namespace engine
