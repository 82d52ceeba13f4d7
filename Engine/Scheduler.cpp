/*
 * Drives timed actions and per-frame updates on one clock, `now`. `advance` sets the clock to each
 * due cue in turn, then to the end of the frame, where it brings tweens up to date and runs the
 * updates. Stopped or finished entries only lose their node, and are erased once the walk is over.
 */
#include "Scheduler.h"

#include <algorithm>

#include "Node.h"

namespace engine {

void Scheduler::run(Node& node, Action action) {
    // Cues that start each other without a delay are served a frame apart, and would fall ever further behind.
    const Ticks origin = std::max(now, frameStart);
    if (!action.cues.empty()) runs.push_back(std::make_unique<Run>(Run{&node, std::move(action), origin}));
}

int Scheduler::countActions(const Node& node) const {
    return int(std::ranges::count_if(runs, [&](const auto& run) { return run->node == &node; }));
}

void Scheduler::stopActions(const Node& node) {
    for (const auto& run : runs) {
        if (run->node == &node) run->node = nullptr;
    }
}

void Scheduler::scheduleUpdate(Node& node, Ticks interval) {
    unscheduleUpdate(node);
    updates.push_back({&node, interval});
}

void Scheduler::unscheduleUpdate(const Node& node) {
    for (Update& update : updates) {
        if (update.node == &node) update.node = nullptr;
    }
}

void Scheduler::advance(Ticks dt) {
    frameStart = now;
    const Ticks end = now + dt;

    // What a cue starts is served from the next frame on, but counts its time from that cue.
    std::vector<Run*> served;
    for (const auto& run : runs) {
        if (run->node && run->node->isRunning()) {
            // Raw pointers survive cues that start new actions, since growing `runs` moves the
            // owners and not the runs.
            served.push_back(run.get());
        } else {
            // Shifts a waiting run's due times with the clock, so its remaining delay is kept.
            run->origin += dt;
        }
    }
    while (true) {
        Run* first = nullptr;
        for (Run* run : served) {
            // The strict comparison lets the run started earlier win a tie.
            if (run->node && run->due() <= end && (!first || run->due() < first->due())) first = run;
        }
        if (!first) break;
        now = first->due();
        fireCue(*first);
        drainAutoreleased();
    }
    now = end;
    for (Run* run : served) {
        if (run->node) followTweens(*run);
    }
    runUpdates(dt);

    // The closures of finished runs may hold the last reference to a node, whose destructor comes back here.
    std::vector<std::unique_ptr<Run>> finished;
    for (auto& run : runs) {
        if (!run->node) finished.push_back(std::move(run));
    }
    std::erase(runs, nullptr);
}

void Scheduler::fireCue(Run& run) {
    Node& node = *run.node;
    autorelease(&node);
    // Brings running tweens up to this cue's time first, so the cue begins from their current
    // values.
    followTweens(run);

    const Action::Cue& cue = run.action.cues[run.nextCue];
    if (Action::Tween tween = cue.begin ? cue.begin(node) : nullptr) {
        run.tweens.push_back({now, cue.length, std::move(tween)});
    }
    if (++run.nextCue < run.action.cues.size()) return;
    run.nextCue = 0;
    // An endless action repeats from its exact end rather than the frame's, so it does not drift.
    run.origin += run.action.duration();
    if (!run.action.endless) run.node = nullptr;
}

void Scheduler::followTweens(Run& run) {
    const auto isOver = [this](const ActiveTween& active) { return now >= active.at + active.length; };
    for (const ActiveTween& active : run.tweens) {
        // A tween of length 50 begun at 100 gets 0.4 at 120. One of length 0 counts as over, which
        // avoids dividing by zero.
        active.tween(isOver(active) ? 1 : float(now - active.at) / float(active.length));
    }
    std::erase_if(run.tweens, isOver);
}

void Scheduler::runUpdates(Ticks dt) {
    // The count is fixed beforehand, so updates scheduled by a callback wait for the next frame.
    for (size_t i = 0, count = updates.size(); i < count; ++i) {
        Update& update = updates[i];
        if (!update.node || !update.node->isRunning() || (update.elapsed += dt) < update.interval) continue;
        autorelease(update.node);
        // Passes all the time gathered: with an interval of 100, frames of 40 call it at 120.
        // `elapsed` is reset before the call, as the callback may grow `updates` and invalidate
        // the reference.
        update.node->update(float(std::exchange(update.elapsed, 0)) / TICKS_PER_SECOND);
        drainAutoreleased();
    }
    std::erase_if(updates, [](const Update& update) { return !update.node; });
}

}  // namespace engine
