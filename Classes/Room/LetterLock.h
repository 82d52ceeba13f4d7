// A lock of dials that each show a letter.
#pragma once

#include "Room/ValueLock.h"

class LetterLock : public ValueLock<std::string> {
public:
    /// The letters of each dial.
    using Pattern = std::vector<Values>;

protected:
    explicit LetterLock(const Pattern& pattern) : pattern(pattern) {}

    Values cycle(int index) const override { return pattern[index]; }

    void showValue(int index, const std::string& letter) override {
        Button* dial = widget<Button>(index + 1);
        dial->setTitle(letter);
        dial->setTag(int(positionIn(pattern[index], letter)));
    }

private:
    const Pattern& pattern;
};
