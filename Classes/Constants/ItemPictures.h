// The pictures of the items, known to the game as `ItemManager::fileName`.
#pragma once

/// These are the large ones of the zoom. The item bar adds ".png" to a name for the small one.
struct ItemPictures {
    // By the rule above, this name gives "bonus.jpg.png" for the item bar: the ending is added and
    // does not replace ".jpg". A new item therefore needs both files.
    static constexpr auto BONUS = "bonus.jpg";
    static constexpr auto BOW = "Bow.jpg";
    static constexpr auto ARROW1 = "Arrow1.jpg";
    static constexpr auto ARROW2 = "Arrow2.jpg";
    // Three separate pictures for the bow with an arrow. The number belongs to the name and is not
    // computed here.
    static constexpr auto BOW_AND_ARROW1 = "BowAndArrow1.jpg";
    static constexpr auto BOW_AND_ARROW2 = "BowAndArrow2.jpg";
    static constexpr auto BOW_AND_ARROW3 = "BowAndArrow3.jpg";
    // Some files carry "Item" in their names and others do not, so a file name cannot be derived
    // from its constant.
    static constexpr auto COTTON_CANDY = "CottonCandyItem.jpg";
    static constexpr auto TOOTHBRUSH = "Toothbrush.jpg";
    static constexpr auto MOLD = "Mold.jpg";
    static constexpr auto OREO = "Oreo.jpg";
    static constexpr auto HONEY = "Honey.jpg";
    static constexpr auto ROD = "Rod.jpg";
    static constexpr auto UMBRELLA = "Umbrella.jpg";
    static constexpr auto DRIVER = "Driver.jpg";
    static constexpr auto CANE = "Cane.jpg";
    static constexpr auto CHEESE = "Cheese.jpg";
    static constexpr auto RING = "Ring.jpg";
    static constexpr auto DOUGH = "DoughItem.jpg";
    static constexpr auto FLOWER = "Flower.jpg";
    static constexpr auto NIPPER = "Nipper.jpg";
    static constexpr auto MAGIC_STONE = "MagicStone.jpg";
    static constexpr auto KEY = "Key.jpg";
    static constexpr auto DIAL = "Dial.jpg";
    // Here the suffix is written "_item", in small letters after an underscore.
    static constexpr auto PHONE = "Phone_item.jpg";
    static constexpr auto APPLE = "Apple.jpg";
    // The capsule and the chocolate egg each have a second picture for the opened state, marked by
    // "_open".
    static constexpr auto CAPSULE = "Capsule.jpg";
    static constexpr auto CAPSULE_OPEN = "Capsule_open.jpg";
    static constexpr auto BOND = "Bond.jpg";
    static constexpr auto CHOCO_EGG = "ChocoEggItem.jpg";
    static constexpr auto CHOCO_EGG_OPEN = "ChocoEgg_open.jpg";
    static constexpr auto BROOM = "Broom.jpg";
};
