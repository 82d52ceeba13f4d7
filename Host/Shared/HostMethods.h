// The methods that the game looks up in its host, and the entries of the game that a host calls.
#pragma once

#include "Engine/Application.h"

namespace host {

struct HostMethod {
    const char *name, *signature;
};

inline constexpr HostMethod JUMP_URL{"jumpUrl", "(Ljava/lang/String;)V"};
/// The text of a notification, the hours until it is due, and its number.
inline constexpr HostMethod PUSH{"push", "(Ljava/lang/String;II)V"};
inline constexpr HostMethod DELETE_PUSH{"deletePush", "(I)V"};
inline constexpr HostMethod HIDE_FOOTER_BANNER{"hideFooterBanner", "()V"};
inline constexpr HostMethod HIDE_HEADER_BANNER{"hideHeaderBanner", "()V"};
inline constexpr HostMethod HIDE_PANEL_VIEW{"hidePanelView", "(I)V"};
inline constexpr HostMethod VIBRATION{"vibration", "(F)V"};

/// The game's entry that a host calls when it could not open a page that JUMP_URL asked for.
inline constexpr HostMethod LINK_NOT_OPENED{"linkNotOpened", "()V"};

/// Calls the game's entry, if it has one.
inline void callEntry(const engine::Application& application, HostMethod entry) {
    if (const auto* method = application.entries().find(entry.name, entry.signature)) (*method)({});
}

}  // namespace host
