// The web pages that the game has asked the host to open.
#pragma once

#include "Player.h"

/// Since the host's events were last taken.
inline std::vector<std::string> openedLinks(Player& player) {
    std::vector<std::string> links;
    for (const host::Event& event : player.host().takeEvents()) {
        if (event.method == "jumpUrl") links.push_back(std::get<std::string>(event.args.front()));
    }
    return links;
}
