// Where screens report the moments at which a host could show a panel of its own. This game never shows one.
#pragma once

#include "Common/EngineNames.h"

class AdManager : public engine::Object {
public:
    static AdManager* getInstance() { return director().instance<AdManager>(); }

    void hideNativeMovie();
    void hideAllPanelView() { hideNativeMovie(); }
    /// Keeps the panel hidden, too.
    void showPanelView();
    void showNativeMovie(int /*slot*/) {}
    void showIntersAd(int /*percent*/, bool /*notice*/) {}

private:
    static constexpr int NO_PANEL = -1;

    int currentPanel = NO_PANEL;
};
