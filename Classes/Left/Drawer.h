// The cabinet of three locked drawers, with the mould, the cookie and the honey in them.
#pragma once

#include "Room/ObjectLayer.h"

class Drawer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Drawer.csb";

    static Drawer* create() { return make<Drawer>(); }
    bool init() override;
    void loadLayer() override;

private:
    /// What each lock is set to, on the front of its drawer.
    void showLocks();
    /// Drawers are numbered from 1 at the top.
    void setupButton(int number);
    /// Only one drawer is out at a time.
    bool canOpen() const;
    void open(int number);
    void closeAll();
    void showOpen(int openNumber);
};
