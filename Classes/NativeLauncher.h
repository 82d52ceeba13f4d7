// The bridge to the host, for what the engine does not offer: links, notifications, banners and vibration.
#pragma once

#include "Engine/Platform.h"

/// A call that the host has no method for does nothing.
class NativeLauncher {
public:
    static void jumpUrl(const std::string& url);

    /// Schedules the game's one notification. The host always gets the same two numbers, whatever is passed here.
    static void push(int, const std::string& text, int);
    /// Withdraws it.
    static void cancel();
    static void setupNotification() {}

    // The game has no banners, so asking for one keeps its area hidden as well.
    static void hideHeaderBanner();
    static void hideFooterBanner();
    static void showHeaderBanner() { hideHeaderBanner(); }
    static void showFooterBanner() { hideFooterBanner(); }
    static void hidePanelView(int slot);
    static void hideNativeAdvance() {}

    /// Unless the player has switched it off.
    static void vibration();

    /// What the host may call in turn: "executeCpp", "showAlert" and "isJapan" from any thread, and "linkNotOpened",
    /// when a page that `jumpUrl` asked for could not be opened, on the game's thread between frames.
    static const engine::MethodTable& entries();
};
