// Everything that the player can pick up. The numbers are the ids in saved games, so they never change.
#pragma once

enum class ItemType {
    None = 0,

    Bow = 1001,
    Arrows = 1002,
    LoadedBow = 1003,
    CottonCandy = 1004,
    Toothbrush = 1005,
    Mould = 1006,
    Cookie = 1007,
    Honey = 1008,
    Rod = 1009,
    Umbrella = 1010,
    Screwdriver = 1011,
    Cane = 1012,
    Cheese = 1013,
    Ring = 1014,
    Dough = 1015,
    Flower = 1016,
    Nipper = 1017,
    MagicStone = 1018,
    Key = 1019,
    Dial = 1020,
    Phone = 1021,
    Apple = 1022,
    Capsule = 1023,
    Glue = 1024,
    Broom = 1025,
    DragonEgg = 1026,  ///< holds the arrows
    BombEgg = 1027,    ///< holds the dial

    // The bear hunt. Every ending sets these back.
    HuntCane = 1028,
    HuntCottonCandy = 1029,
    HuntApple = 1030,
    HuntBlueScaleArrow = 1031,
    HuntRedScaleArrow = 1032,
    HuntFirstArrow = 1033,  ///< the one that the hunt starts with
    HuntUmbrella = 1034,
    HuntFlower = 1035,
    HuntMagicStone = 1036,
    HuntDragonEgg = 1037,  ///< holds the honey
    HuntHoney = 1038,
    HuntScrewdriver = 1039,
    HuntBow = 1040,
    HuntLoadedBow = 1041,

    // The nine bears, by where they hide. They are counted, and never enter the item bar.
    BearAtAngel = 1101,
    BearAtHatGiraffe = 1102,
    BearAtWindow = 1103,
    BearAtMouse = 1104,
    BearAtElephant = 1105,
    BearAtPostBox = 1106,
    BearAtWhiteBear = 1107,
    BearAtCakeBox = 1108,
    BearAtSeesaw = 1109,
};

constexpr bool isBear(ItemType item) { return item >= ItemType::BearAtAngel; }

constexpr bool belongsToHunt(ItemType item) {
    return isBear(item) || (item >= ItemType::HuntCane && item <= ItemType::HuntLoadedBow);
}
