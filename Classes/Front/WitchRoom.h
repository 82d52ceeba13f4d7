// The room behind the wafer door. The witch comes home once the umbrella has opened the pipe.
#pragma once

#include "Room/ObjectLayer.h"

class WitchRoom : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WitchRoom.csb";

    static WitchRoom* create() { return make<WitchRoom>(); }
    bool init() override;
    void loadLayer() override;

    /// For the doorway, which shows her at her pot once she is home, with her cane once she has this scenario's.
    static void showWitch(Node* witch);
};
