// The alarm clock on the bomb. It goes off when the cable is cut; in the bear hunt the player sets its two needles
// like those of the red and the blue scale.
#pragma once

#include "Room/CodeLock.h"

/// Angles are degrees clockwise from twelve o'clock.
class BombClock : public CodeLock {
public:
    static constexpr auto LAYER_NAME = "BombClock.csb";
    static constexpr Color SHORT_NEEDLE_COLOR{124, 36, 35}, LONG_NEEDLE_COLOR{38, 88, 121};
    static constexpr int DEFAULT_SHORT_NEEDLE_ANGLE = 0, DEFAULT_LONG_NEEDLE_ANGLE = 150;
    static constexpr int CORRECT_SHORT_NEEDLE_ANGLE = 240, CORRECT_LONG_NEEDLE_ANGLE = 120;
    static inline int currentShortNeedleAngle = DEFAULT_SHORT_NEEDLE_ANGLE;
    static inline int currentLongNeedleAngle = DEFAULT_LONG_NEEDLE_ANGLE;

    static BombClock* create() { return make<BombClock>(); }
    bool init() override;

    void touchMoved(Vec2 location) override;

private:
    /// The alarm that the cut sets off.
    void action();
    void ring();

    void showNeedles();
    void setupNeedle(Widget* needle);
    void release(Widget* needle);

    bool isAnswerEntered() const override;
    /// Ends the alarm as well as the lock.
    void close() override;

    Widget *shortNeedle = nullptr, *longNeedle = nullptr;
};
