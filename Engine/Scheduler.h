// Runs the actions and updates of all nodes. Game code reaches it through `Node`.
#pragma once

#include <memory>
#include <utility>

#include "Action.h"

namespace engine {

class Scheduler {
public:
    void run(Node& node, Action action);
    int countActions(const Node& node) const;
    void stopActions(const Node& node);

    /// Replaces the node's earlier schedule. An interval of 0 means every frame.
    void scheduleUpdate(Node& node, Ticks interval);
    void unscheduleUpdate(const Node& node);

    /// One frame: the cues that fall due, in due order and then in the order started; the tweens; the updates.
    /// Nodes outside a running scene wait.
    void advance(Ticks dt);
    /// Lets go of every action, and so of the nodes that their closures hold.
    void clear() { std::exchange(runs, {}); }

private:
    struct ActiveTween {
        Ticks at, length;
        Action::Tween tween;
    };
    struct Run {
        Node* node;  ///< null once it has ended or been stopped
        Action action;
        Ticks origin;
        size_t nextCue = 0;
        std::vector<ActiveTween> tweens = {};

        Ticks due() const { return origin + action.cues[nextCue].at; }
    };
    struct Update {
        Node* node;  ///< null once unscheduled
        Ticks interval, elapsed = 0;
    };

    void fireCue(Run& run);
    void followTweens(Run& run);
    void runUpdates(Ticks dt);

    Ticks now = 0, frameStart = 0;
    // Callbacks add and stop entries while these are walked, so entries are only marked, and erased afterwards.
    std::vector<std::unique_ptr<Run>> runs;
    std::vector<Update> updates;
};

}  // namespace engine
