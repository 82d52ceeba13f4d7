// The six pages that teach the controls on the first play.
#pragma once

#include "Common/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static constexpr auto EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png", EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png",
                          EN_LONG_TOUCH_ICON = "tutorial_2-1.png", EN_MUSIC_ICON = "tutorial_5-1.png",
                          EN_MEMO_ICON = "tutorial_6-1.png", EN_HINT_ICON = "tutorial_4-1.png";

    static TutorialLayer* create() { return make<TutorialLayer>(); }
    TutorialLayer();
    /// Brings out the bars of the play screen.
    ~TutorialLayer() override;
    bool init() override;

    bool claimsTouch(Vec2) const override { return true; }

private:
    /// The layout's own pages are the Japanese ones.
    void localize();
    void turnPage();
    void showNextPage();
    void finish();

    std::vector<Widget*> pages;
    Widget* touchPanel = nullptr;
    size_t pageIndex = 0;
    Button* skipButton = nullptr;
};
