// What the views put their little scenes on with: sounds, pauses in the input, and a few ways to animate.
#pragma once

#include "Common/EngineNames.h"
#include "Manager/SoundManager.h"

using Sound = SoundManager::fileName;

void playEffect(const char* file, float volume = 1);
/// Plays also if the view has closed by then.
void playEffectAfter(float seconds, const char* file, float volume = 1);

/// Raises the one shared block, which ends with the first of its timers.
void ignoreInput(float seconds);
/// Raises a block of its own, which lasts its time whatever else happens.
void blockInput(float seconds);
/// Hides the item bar and the buttons.
void hideButtons(float seconds);
/// Both `ignoreInput` and `hideButtons`: the player just watches.
void holdInput(float seconds);

/// Switches a picture by its opacity. Unlike a hidden one, it still takes taps while it is not drawn.
void setDrawn(Node* node, bool drawn);
bool isDrawn(const Node* node);
/// Fades a hidden node in from nothing.
void reveal(Node* node, float seconds, float delaySeconds = 0);
/// A door's first opening: its open doorway fades in slowly while the player listens.
void creakOpen(Node* doorway);

/// Shows and hides the node in turn for ever, calling `onFlip` each time. Leaves alone a node that is running an
/// action, so that a view may ask again whenever it is refreshed.
void blink(Node* node, float seconds, std::function<void()> onFlip = {});
/// Leaves the node hidden.
void stopBlinking(Node* node);
/// To the right and back again, in 0.2 s each time.
Action shake(int times, float distance);
/// So far to the left and then to the right, a second each way, for ever.
Action sway(float degrees);
