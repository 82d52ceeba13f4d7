// The fixture of the tests that play the game.
#pragma once

#include <gmock/gmock.h>

#include "LogLines.h"
#include "Player.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

/// Whatever is logged as an error, such as a missing node, picture, sound or glyph, fails the test.
class GameTest : public testing::Test {
protected:
    LogLines logged;
    Player player;
};
