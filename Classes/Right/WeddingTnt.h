// The box of toy dynamite in the wedding cake. A bear hides behind its two screws.
#pragma once

#include "Room/ScrewedPanel.h"

class WeddingTnt : public ScrewedPanel {
public:
    static constexpr auto LAYER_NAME = "WeddingTnt.csb";
    static inline const std::vector<bool> DEFAULT_SCREW_FLGS{true, true};
    /// True while a screw is in.
    static inline std::vector<bool> currentScrewFlgs = DEFAULT_SCREW_FLGS;

    static WeddingTnt* create() { return make<WeddingTnt>(); }
    bool init() override;
    void loadLayer() override;

    /// For the views that see the box from afar. `holder` has the children "open" and "bear" and the two screws.
    static void showFromAfar(Node* holder);

private:
    void removePanel() override;
};
