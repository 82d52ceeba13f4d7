// The invitation to follow the game's makers, which the title shows once.
#pragma once

#include "Common/BaseLayer.h"
#include "Constants/WebAddresses.h"

class LineAt : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "LineAt.csb";
    static constexpr auto ACCOUNT_URL = WebAddresses::MESSAGING;

    static LineAt* create() { return make<LineAt>(); }
    bool init() override;

private:
    /// Pops in, or pops out and leaves.
    void runAnimation(bool show);

    Widget *frame = nullptr, *linkImage = nullptr;
    Button* closeButton = nullptr;
};
