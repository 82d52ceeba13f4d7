// The fixture of the phone's tests.
#pragma once

#include "Support/GameTest.h"
#include "Support/PhonePlay.h"

class PhoneTest : public GameTest {
protected:
    /// Starts with the phone on its stand, and looks at its screen.
    Player& startAtPhone(Save save = {}) {
        save.used.push_back(ItemType::Phone);
        return openPhone(player.start(save));
    }

    Vec2 middleOf(const std::string& path) const { return player.node(path).getScreenBox().middle(); }
};
