// The counter of the bears found, which shows in the header during the hunt. The ninth bear ends the game.
#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"

class BonusListLayer : public BaseLayer {
public:
    /// A bear is a row of the item table, named after its hiding place. It never enters the bar.
    using LocationType = ItemType;

    static constexpr int maxCount = 9;

    static BonusListLayer* create() { return make<BonusListLayer>(); }
    bool init() override;

    /// Books a bear, saves and zooms it.
    void addGinger(LocationType location);

    static int getGingerCount();
    static bool isHuntOver() { return getGingerCount() == maxCount; }
    /// Leads from the running play screen to the clear scene.
    static void playEnding();

private:
    void showCount();

    Widget* numberImage = nullptr;
};
