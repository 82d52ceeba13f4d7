/*
 * Wraps the sound and game managers and the engine's actions in short calls for the views. The
 * functions keep no state of their own; whether a picture is drawn or blinking is read back from
 * the node.
 */
#include "Room/Staging.h"

#include "Manager/GameManager.h"

void playEffect(const char* file, float volume) { SoundManager::getInstance()->soundEffect(file, volume); }

void playEffectAfter(float seconds, const char* file, float volume) {
    SoundManager::getInstance()->soundEffect(file, volume, seconds);
}

void ignoreInput(float seconds) { GameManager::getInstance()->beginIgnoringInteractionEvents(seconds); }

void blockInput(float seconds) { GameManager::getInstance()->createTouchBlockLayer(seconds); }

void hideButtons(float seconds) { GameManager::getInstance()->hiddenButtons(seconds); }

void holdInput(float seconds) {
    ignoreInput(seconds);
    hideButtons(seconds);
}

void setDrawn(Node* node, bool drawn) { node->setOpacity(drawn ? 255 : 0); }

// A picture that is partly faded already counts as drawn.
bool isDrawn(const Node* node) { return node->getOpacity() != 0; }

void reveal(Node* node, float seconds, float delaySeconds) {
    // Made transparent before it is made visible, so that it does not flash up during the delay.
    setDrawn(node, false);
    node->setVisible(true);
    node->run(sequence({delay(delaySeconds), fadeIn(seconds)}));
}

void creakOpen(Node* doorway) {
    constexpr float SECONDS = 2;
    playEffect(Sound::DOOR_OPEN_OLD);
    ignoreInput(SECONDS);
    doorway->run(fadeIn(SECONDS));
}

void blink(Node* node, float seconds, std::function<void()> onFlip) {
    if (node->getRunningActionCount() > 0) return;
    node->run(repeatForever(after(seconds, [node, onFlip] {
        node->setVisible(!node->isVisible());
        if (onFlip) onFlip();
    })));
}

void stopBlinking(Node* node) {
    // Ends every action on the node, not just the blinking.
    node->stopAllActions();
    node->setVisible(false);
}

Action shake(int times, float distance) {
    return repeat(times, sequence({moveBy(0.1f, {distance, 0}), moveBy(0.1f, {-distance, 0})}));
}

// The angles are absolute: sway(5) first turns from the current angle to -5, then covers 10
// degrees in each second.
Action sway(float degrees) { return repeatForever(sequence({rotateTo(1, -degrees), rotateTo(1, degrees)})); }
