// The player's preferences, the statistics of play, and which once-only messages have been shown.
#pragma once

#include "Common/EngineNames.h"
#include "Engine/KeyValueStore.h"

// Nothing is cached here. Each getter reads the director's settings store and each setter writes
// to it, so a new value is seen by the next read anywhere.
class DataManager : public engine::Object {
public:
    // These strings are the keys of the stored values. Changing one cuts the player off from what
    // was saved under it, and changing `INITIAL_SETTING` would also bring the defaults back over
    // his choices.
    static constexpr auto INITIAL_SETTING = "initialSetting", BGM = "bgm", SE = "se", VIB = "isVib";
    static constexpr auto TIME = "time", TOUCH_COUNT = "touch", HINT = "hint";
    static constexpr auto LINE = "line", IS_REVIEW = "isReview";
    // The top of the scale for both volume settings. `SoundManager` divides by it, so a setting of
    // 50 halves a sound. The setters do not clamp what they are given.
    static constexpr int FULL_VOLUME = 100;

    static DataManager* getInstance() { return director().instance<DataManager>(); }
    bool init() override;

    /// On the first run, switches sound and vibration on.
    void initialSetting();
    // True once the defaults have been written, not while that is still to be done.
    bool isInitialSetting() const { return store().getBool(INITIAL_SETTING); }

    void saveBgmVolume(int volume) { store().set(BGM, volume); }
    int getBgmVolume() const { return store().getInt(BGM); }
    void saveSeVolume(int volume) { store().set(SE, volume); }
    int getSeVolume() const { return store().getInt(SE); }
    void saveVibFlg(bool on) { store().set(VIB, on); }
    bool isVib() const { return store().getBool(VIB); }

    void saveTime(int seconds) { store().set(TIME, seconds); }
    int getTime() const { return store().getInt(TIME); }
    void saveTouchCount(int count) { store().set(TOUCH_COUNT, count); }
    int getTouchCount() const { return store().getInt(TOUCH_COUNT); }
    void saveHintCount(int count) { store().set(HINT, count); }
    int getHintCount() const { return store().getInt(HINT); }

    /// The promotion pop-up has been shown.
    void saveLineAt() { store().set(LINE, true); }
    bool isShowLineAt() const { return store().getBool(LINE); }
    /// The request for a review has been shown.
    void saveReviewFlg() { store().set(IS_REVIEW, true); }
    bool isReview() const { return store().getBool(IS_REVIEW); }

    // Values that this room has no use for.
    static constexpr auto BACKGROUND_AT = "backgroundAt", RECOVERY_AT = "recoveryAt", KETTLE_ON_IRORI = "flg",
                          CURRENT_STAGE = "currentStage";
    void saveBackgroundAt();
    int getBackgroundAt() const { return store().getInt(BACKGROUND_AT); }
    void saveRecoveryAt(int time) { store().set(RECOVERY_AT, time); }
    int getRecoveryTime() const { return store().getInt(RECOVERY_AT); }
    void saveKettleIroriFlg(bool on) { store().set(KETTLE_ON_IRORI, on); }
    bool getKettleFlg() const { return store().getBool(KETTLE_ON_IRORI); }

private:
    // Static and not const, so that the const getters and the setters can share it.
    static engine::KeyValueStore& store() { return director().settings(); }
};
