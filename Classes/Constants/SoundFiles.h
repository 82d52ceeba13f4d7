// The music and the effects, known to the game as `SoundManager::fileName`.
#pragma once

#include "Constants/UnusedSoundFiles.h"

// The inherited names can be reached through this struct as well. A constant declared here with
// the name of an inherited one hides it without an error.
struct SoundFiles : UnusedSoundFiles {
    static constexpr auto BGM_GAME = "bgm_game.mp3";
    // Both mini games name the same file. Replacing that file changes the music of both, while
    // giving one of them its own track takes only a new name here.
    static constexpr auto BGM_MINI_GAME_1 = "bgm_game1.mp3";
    static constexpr auto BGM_MINI_GAME_2 = "bgm_game1.mp3";
    static constexpr auto BGM_STAGE_CLEAR = "stageclear.mp3";
    static constexpr auto BGM_TITLE = "bgm_title.mp3";

    static constexpr auto BELL = "bell.mp3";
    static constexpr auto BOMB2 = "bomb2.mp3";
    static constexpr auto BTN_CUTE = "blink1.mp3";
    static constexpr auto CHICKEN = "chicken-cry1.mp3";
    // The effects mix .mp3 and .m4a. The ending is part of the name, so converting a file means
    // changing its constant too.
    static constexpr auto CLAP = "clap.m4a";
    static constexpr auto CLOCK = "clock.m4a";
    // The closing half of a pair with OPEN_RANGE. Both file names speak of a microwave.
    static constexpr auto CLOSE_RANGE = "microwave-close1.mp3";
    static constexpr auto COLLISION = "collision.mp3";
    static constexpr auto CORRECT = "correct.mp3";
    static constexpr auto CRACKER = "cracker2.mp3";
    static constexpr auto DHUKUSHI = "dhukushi.mp3";
    static constexpr auto DIAL = "dial.m4a";
    static constexpr auto DOOR_CLOSE_LIGHT = "door_close_light.m4a";
    static constexpr auto DOOR_OPEN = "door_open.mp3";
    static constexpr auto DOOR_OPEN_LIGHT = "door_open_light.mp3";
    static constexpr auto DOOR_OPEN_OLD = "door_open_old.mp3";
    static constexpr auto DRAWER_OPEN = "drawer-open1.m4a";
    // The end of the roll is a separate file from its start, DRUM_ROLL_START, so each has to be
    // played by its own call.
    static constexpr auto DRUM_ROLL_END = "roll-finish1.mp3";
    static constexpr auto DRUM_ROLL_START = "drum-roll1.mp3";
    static constexpr auto FALLING = "falling1.mp3";
    static constexpr auto GAME_PUSH = "decision3.mp3";
    static constexpr auto GREATE = "greate.mp3";
    static constexpr auto INSERT_COIN = "insert_coin.mp3";
    static constexpr auto ITEM_GET = "itemGet.mp3";
    static constexpr auto JUMP = "jump.mp3";
    // In the dialog, the close button plays this as well as No.
    static constexpr auto NO_BTN = "no.mp3";
    static constexpr auto OPEN_RANGE = "microwave-open1.mp3";
    static constexpr auto PAPA = "Phrase02-1.mp3";
    static constexpr auto PAPER = "paper-take2.mp3";
    static constexpr auto SCISSORS = "scissors.mp3";
    // Code refers to the constant by this spelling, while the file is "screw.m4a". Renaming the
    // constant means changing its users, but not the file.
    static constexpr auto SCWREW = "screw.m4a";
    static constexpr auto SWITCHNG = "switching.mp3";
    static constexpr auto THROW = "knife-throw1.mp3";
    static constexpr auto TRASH = "paper-round1.mp3";
    static constexpr auto VANITY_BTN = "vanity_btn.mp3";
    static constexpr auto WATER_BATHTAB = "addwater_bathTab.m4a";
    static constexpr auto YES_BTN = "yes.mp3";
};
