// The whole story as steps that a player takes, by touches alone.
#pragma once

#include "Player.h"

/// The state that ends a step. The first entry of a hint's list is one of these.
struct Goal {
    enum class Kind { Complete, Got, Used };

    Kind kind;
    int id;

    bool isReached() const;
    bool operator==(const Goal&) const = default;
};

struct Step {
    std::string name;
    Goal goal;
    /// Starts from any view, also on a game that was killed in the middle of the step. Locks must be untouched.
    std::function<void(Player&)> play;
};

/// From the first view of the room to the walk through the door.
const std::vector<Step>& escapeSteps();
/// Up to the ninth bear.
const std::vector<Step>& huntSteps();
/// The step that the game's current hint speaks of.
const Step& hintedStep();

/// From the title to the room, past the tutorial if it comes.
Player& startNewGame(Player& player);
/// From the clear scene, by way of the title, back into the room.
Player& playOnAfterEnding(Player& player);
/// Plays the step that the hint names or, if the bar is full, the first one that can be played.
Player& playNextStep(Player& player);
/// Plays the steps that are left of the scenario, in whatever state it is, until the clear scene has come.
Player& finishScenario(Player& player);
/// From the first launch to the hunt starting afresh.
Player& playBothScenarios(Player& player);
/// Both scenarios from the title of a first launch, step by step, turning aside on the way to every view that no step
/// needs, so that every view that play can reach opens at least once. `play` plays each step.
Player& walkEveryView(Player& player, const std::function<void(const Step&)>& play);
