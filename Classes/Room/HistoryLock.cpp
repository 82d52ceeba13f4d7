/*
 * Keeps a sliding window of the latest key presses, which CodeLock compares with the answer on
 * each update.
 */
#include "Room/HistoryLock.h"

bool HistoryLock::initLock(const std::string& layerName, int keyCount, const std::vector<int>& correctTags,
                           Rules rules) {
    if (!CodeLock::initLock(layerName, std::move(rules))) return false;
    answer = correctTags;
    // Keys are numbered from 1, so the zeros stand for no press and match no key.
    pressHistory.assign(answer.size(), 0);
    for (int number = 1; number <= keyCount; ++number) {
        widget(number)->setTag(number);
        setupButton(widget(number));
    }
    return true;
}

void HistoryLock::setupButton(Widget* key) {
    setWidgetEvent(key, [this, key] { press(key); });
}

void HistoryLock::press(Widget* key) {
    if (!acceptPress()) return;
    record(key->getTag());
    playPressSound();
}

void HistoryLock::record(int tag) {
    // Dropping the oldest press keeps the length equal to the answer's: {0, 0, 3} and a press of 5
    // give {0, 3, 5}. The answer must not be empty, as there would be nothing to erase.
    pressHistory.erase(pressHistory.begin());
    pressHistory.push_back(tag);
}
