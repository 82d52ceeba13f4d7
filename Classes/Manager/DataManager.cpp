/*
 * Writes the default preferences once, guarded by a stored flag so that later runs keep the
 * player's own choices, and stamps the time.
 */
#include "Manager/DataManager.h"

#include "Manager/TimeManager.h"

bool DataManager::init() {
    initialSetting();
    return true;
}

void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    store().set(INITIAL_SETTING, true);
    saveVibFlg(true);
    saveSeVolume(FULL_VOLUME);
    saveBgmVolume(FULL_VOLUME);
}

void DataManager::saveBackgroundAt() {
    store().set(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger());
}
