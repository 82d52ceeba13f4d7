// The door to the witch's room. It has a compass lock, and a board is screwed across it; either can go first.
#pragma once

#include "Room/ScrewedPanel.h"

class WaferDoor : public ScrewedPanel {
public:
    static constexpr auto LAYER_NAME = "WaferDoor.csb";
    static inline const std::vector<bool> DEFAULT_SCREW_FLGS{true, true, true, true};
    /// True while a screw is in.
    static inline std::vector<bool> currentScrewFlgs = DEFAULT_SCREW_FLGS;

    static WaferDoor* create() { return make<WaferDoor>(); }
    bool init() override;
    void loadLayer() override;

    /// Takes the board away without its screws.
    void openBoard();

private:
    void open();
    void removePanel() override;
};
