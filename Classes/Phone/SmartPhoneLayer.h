// The phone's home screen. Its two icons open the mini-games, and it hands out their prizes.
#pragma once

#include "Phone/PassCodeDisplay.h"
#include "Room/ObjectLayer.h"

class SmartPhoneLayer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SmartPhoneLayer.csb";

    static SmartPhoneLayer* create() { return make<SmartPhoneLayer>(); }
    bool init() override;
    void loadLayer() override;

    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded(Vec2 location) override;

    /// The second app, "icon3" on `screen`, as every view of the phone shows it: the store's bag, dimmed, until the
    /// tile game is installed. The icon has the faces "store" and "game".
    static void showStoreApp(Node* screen);

private:
    void localize();
    void setupIcons();
    void startInstall();
    void showProgress();
    void lightUpIcon();
    void payPrize();

    /// Null once the pattern has been traced and the lock has faded away.
    WeakRef<PassCodeDisplay> lock;
    Widget *balloonIcon = nullptr, *tileIcon = nullptr;
};
