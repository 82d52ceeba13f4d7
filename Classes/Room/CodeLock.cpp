/*
 * Drives a lock from the last press to the way out. Each accepted press sets the idle time back to
 * zero, update waits until the answer has stood long enough, and close then completes the target
 * and leaves.
 */
#include "Room/CodeLock.h"

#include "Manager/GameManager.h"

namespace {

constexpr float CLOSING_SECONDS = 1;

}  // namespace

bool CodeLock::initLock(const std::string& layerName, Rules lockRules) {
    if (!initCloseUp(layerName)) return false;
    rules = std::move(lockRules);
    scheduleUpdate();
    return true;
}

bool CodeLock::acceptPress() {
    if (isComplete(rules.target)) return false;
    inputIdleTime = 0;
    return true;
}

void CodeLock::update(float dt) {
    inputIdleTime += dt;
    const bool solved = isAnswerEntered() && !isComplete(rules.target) && rules.gate();
    // With frames of 0.25 seconds, the first after a press gives 0.25 and waits, and the second
    // gives 0.5 and settles.
    const bool settled = solved && inputIdleTime > SETTLE_SECONDS;

    // The player cannot back out of a lock that is about to open.
    GameManager::getInstance()->setGameSceneTouchEnabled(!solved || settled);
    if (!settled) return;
    ignoreInput(CLOSING_SECONDS);
    // Without this the next frames could accept the answer again.
    unscheduleUpdate();
    accept();
}

void CodeLock::close() {
    complete(rules.target);
    blockInput(rules.blockSeconds);
    hideButtons(rules.hideSeconds);
    playEffect(Sound::CORRECT);
    run(after(CLOSING_SECONDS, closeTopView));
}
