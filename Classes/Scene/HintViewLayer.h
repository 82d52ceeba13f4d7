// The card that shows a hint over the play screen.
#pragma once

#include "Common/BaseLayer.h"
#include "Data/Hint.h"

class HintViewLayer : public BaseLayer {
public:
    static HintViewLayer* create(Hint* hint) {
        return make<HintViewLayer, bool (HintViewLayer::*)(Hint*)>(&HintViewLayer::init, hint);
    }
    HintViewLayer();
    ~HintViewLayer() override;
    using BaseLayer::init;
    /// Counts the hint as one more that the player has asked for.
    bool init(Hint* hint);

    void close();

private:
    void setupBanner();

    Node* layout = nullptr;
};
