// The close-up of a lock. It opens by itself a moment after the player has entered the answer.
#pragma once

#include "Room/ObjectLayer.h"

/// What all locks share, however they are worked: the gate, the settle and the way out. The view below then finds
/// `targetCondition` complete and plays the opening in its `followUp`.
class CodeLock : public ObjectLayer {
public:
    struct Rules {
        ConditionType target;
        /// Until this holds the answer does nothing, so that guessing cannot skip a part of the story.
        std::function<bool()> gate = [] { return true; };
        /// For how long solving blocks the input and hides the buttons. These cover the opening in the view below.
        float blockSeconds = 2, hideSeconds = 2;
        const char* pressSound = Sound::VANITY_BTN;
    };

    /// The answer must stand for this long, so that a lock does not open while a dial is spun past it.
    static constexpr float SETTLE_SECONDS = 0.3f;

    void update(float dt) override;
    using ObjectLayer::close;

protected:
    bool initLock(const std::string& layerName, Rules lockRules);

    virtual bool isAnswerEntered() const = 0;
    /// The answer has settled.
    virtual void accept() { close(); }
    /// Completes the condition and leaves the stack.
    virtual void close();

    ConditionType targetCondition() const { return rules.target; }
    /// Restarts the settle. False once the lock is solved, when presses do nothing.
    bool acceptPress();
    void playPressSound() const { playEffect(rules.pressSound); }

private:
    Rules rules;
};
