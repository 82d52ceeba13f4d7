// The outlet. Once its code is solved, the player drags the plug into the socket and the fountain runs.
#pragma once

#include "Room/ObjectLayer.h"

class Concent : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Concent.csb";

    static Concent* create() { return make<Concent>(); }
    bool init() override;
    void loadLayer() override;

    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override { touch(location); }

private:
    void setupCable();
    bool canInput() const;
    void connect();
    void cancel();
    /// In the bear hunt a tap switches the fountain off again.
    void unplug();

    Widget* cable = nullptr;
    /// Where the last touch would hold the plug.
    Vec2 cablePoint;
};
