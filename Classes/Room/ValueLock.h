// A lock whose controls each step through a cycle of values: digits, letters, colours or symbols.
#pragma once

#include <algorithm>

#include "Room/CodeLock.h"

/// The values are a static of each lock's class. They outlive the view, so that the player finds a lock as they
/// left it, but they are not saved. LockResets.cpp puts them back for a new game.
template <class Value>
class ValueLock : public CodeLock {
public:
    using Values = std::vector<Value>;

    /// What every view of the lock shows: the values entered so far, and the answer once it is solved. The walls
    /// and the close-ups of the locked thing draw these on copies of the controls.
    static const Values& valuesShown(ConditionType solved, const Values& currentValues, const Values& correctValues) {
        return isComplete(solved) ? correctValues : currentValues;
    }

protected:
    /// Both tables have an entry for each control.
    bool initLock(const std::string& layerName, Values& currentValues, const Values& correctValues, Rules rules) {
        if (!CodeLock::initLock(layerName, std::move(rules))) return false;
        current = &currentValues;
        answer = &correctValues;
        for (int index = 0; index < int(current->size()); ++index) setupButton(index);
        return true;
    }

    /// The values of a control, in the order in which presses bring them up.
    virtual Values cycle(int index) const = 0;
    virtual void showValue(int index, const Value& value) = 0;
    /// What the player taps. Controls are named from "1" up.
    virtual Widget* control(int index) const { return widget(index + 1); }

    virtual void press(int index) {
        if (!acceptPress()) return;
        const Values values = cycle(index);
        Value& value = (*current)[index];
        const size_t next = positionIn(values, value) + 1;
        value = values[next < values.size() ? next : 0];
        showValue(index, value);
        playPressSound();
    }

    static size_t positionIn(const Values& values, const Value& value) {
        return std::ranges::find(values, value) - values.begin();
    }

private:
    void setupButton(int index) {
        showValue(index, (*current)[index]);
        setWidgetEvent(control(index), [this, index] { press(index); });
    }

    bool isAnswerEntered() const override { return *current == *answer; }

    Values* current = nullptr;
    const Values* answer = nullptr;
};
