// How far the player has come: the conditions, the hint that fits them, and the way back to the start.
#pragma once

#include <array>

#include "Data/Condition.h"
#include "Data/Hint.h"

class ProgressManager : public engine::Object {
public:
    using ConditionType = ::ConditionType;

    static ProgressManager* getInstance() { return director().instance<ProgressManager>(); }
    bool init() override;

    Condition* getCondition(ConditionType id) const;
    /// Saves at once.
    void complateCondition(ConditionType id);

    /// The first hint that is not passed, or else the last. Null only if there are no hints at all.
    Hint* getHint() const;
    /// Shows the current hint, and remembers that it has been read.
    void provideIncentive();

    /// Starts a new game. The player's preferences stay.
    void resetAllData();
    /// Starts the bear hunt, as every ending does.
    void resetGingerBread();

    // The patterns of two sliding doors, of type 1 and 2. This room has none.
    std::string getFusumaFileName(int type) const;
    void setFusumaValue(int type, int pattern) { fusumaValues.at(type - 1) = pattern + type * FUSUMA_STEP; }
    bool getFusumaFlg(int type, int bit) const { return (fusumaValues.at(type - 1) - type * FUSUMA_STEP) >> bit & 1; }

private:
    static constexpr int FUSUMA_STEP = 100;
    static constexpr std::array DEFAULT_FUSUMA_VALUES = {FUSUMA_STEP, 2 * FUSUMA_STEP};

    std::vector<Ref<Condition>> conditions;
    std::array<int, 2> fusumaValues = DEFAULT_FUSUMA_VALUES;
};
