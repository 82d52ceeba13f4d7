// A lock whose keys must be pressed in the right order.
#pragma once

#include "Room/CodeLock.h"

/// Only the latest presses count, so there is no need to start over after a slip. Leaving the lock forgets them.
class HistoryLock : public CodeLock {
protected:
    /// The keys are named and tagged from 1 to `keyCount`, and the answer is a list of those numbers.
    bool initLock(const std::string& layerName, int keyCount, const std::vector<int>& correctTags, Rules rules);

    virtual void press(Widget* key);
    void record(int tag);

    bool isAnswerEntered() const override { return pressHistory == answer; }

    /// Oldest first, and as long as the answer.
    std::vector<int> pressHistory;

private:
    void setupButton(Widget* key);

    std::vector<int> answer;
};
