// Every fact about the player's progress. The numbers are the ids in saved games, so they never change.
#pragma once

/// Most locks have two: the lock's own view completes "solved", and the view that holds the lock then completes
/// "opened" as it plays the opening.
enum class ConditionType {
    TutorialShown = 2001,
    GameCleared = 2002,  ///< from then on the room is that of the bear hunt

    BalloonGameWon = 2003,
    TileGameWon = 2004,
    DoorSolved = 2005,
    DoorOpened = 2006,
    PhoneUnlocked = 2007,
    StoreAppInstalled = 2008,
    StoreSolved = 2009,
    CenterDrawerSolved = 2010,
    CenterDrawerOpened = 2011,
    BottomDrawerSolved = 2012,
    BottomDrawerOpened = 2013,
    TopDrawerSolved = 2014,
    TopDrawerOpened = 2015,
    GlueGiven = 2016,     ///< the prize of the balloon game
    WindowOpened = 2017,  ///< the prize of the tile game
    SuitCaseOpened = 2019,
    CablePluggedIn = 2021,
    OutletSolved = 2022,
    ChocoEggSolved = 2023,
    ChocoEggOpened = 2024,
    CottonCandySolved = 2025,
    CottonCandyOpened = 2026,
    PostBoxSolved = 2027,
    PostBoxOpened = 2028,
    WaferDoorSolved = 2029,
    WaferDoorOpened = 2030,
    GachaSolved = 2031,
    CapsuleDispensed = 2032,
    StickBoxSolved = 2033,
    StickBoxOpened = 2034,
    RedBoxOpened = 2035,
    RedBoxSolved = 2036,
    BalloonShot = 2037,
    HatGiraffeShot = 2038,
    HandDoorOpened = 2039,
    CheeseTaken = 2040,
    BarBoxSolved = 2041,
    BarBoxOpened = 2042,
    OvenSolved = 2043,
    OvenOpened = 2044,

    // The bear hunt. Every ending sets these back.
    HuntRedBoxOpened = 2101,
    HuntRedBoxSolved = 2102,
    HuntHatGiraffeShot = 2103,
    HuntBalloonShot = 2104,
    HuntPostBoxSolved = 2105,
    HuntPostBoxOpened = 2106,
    HuntOutletTapped = 2107,
    HuntClockSet = 2108,
    HuntChickenCried = 2109,
    HuntChocoEggSolved = 2110,
    HuntChocoEggOpened = 2111,
    HuntStickBoxSolved = 2112,
    HuntStickBoxOpened = 2113,
};

constexpr bool belongsToHunt(ConditionType condition) { return condition >= ConditionType::HuntRedBoxOpened; }
