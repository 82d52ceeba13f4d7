// The names that tie each screen to its layout and pictures. `NAME` is the layout file; the rest are its nodes.
#pragma once

#include <array>
#include <string>

namespace Constants {

namespace ImageFileName {
// These constants are plain character pointers. Comparing two of them with == compares addresses,
// so one side has to be a std::string, as it is in the dialog's message checks.
inline constexpr auto CLEAR = "clear.png";
inline constexpr auto ARROW = "yajirushi03_tobidashi.png";
inline constexpr auto GAUGE = "powerGauge.png";
// The two English title pictures are separate files, and the number is part of each name.
inline constexpr auto GAME_TITLE_EN_1 = "title_en_1.png";
inline constexpr auto GAME_TITLE_EN_2 = "title_en_2.png";
}  // namespace ImageFileName

namespace TitleScene {
// A node is looked up by its text, which the compiler cannot check. Renaming a node in the layout
// means changing its string here as well, or the lookup fails only when the screen runs.
inline constexpr auto NAME = "TitleScene.csb";
inline constexpr auto NEW_GAME = "new";
inline constexpr auto LOAD_GAME = "load";
inline constexpr auto TITLE = "title";
inline constexpr auto CREDIT = "credit";
// The constant and the node differ here: TITLE_NAME finds "name", while TITLE finds "title".
inline constexpr auto TITLE_NAME = "name";
inline constexpr auto TITLE_CHANGE = "titleChange";
inline constexpr auto FADE = "fade";
inline constexpr auto CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
// Several screens have nodes of the same name, such as "back" here and in the menu. The namespace
// keeps them apart, so changing one leaves the other screens alone.
inline constexpr auto NAME = "GameScene.csb";
inline constexpr auto BACK = "back";
inline constexpr auto LEFT = "left";
inline constexpr auto RIGHT = "right";
inline constexpr auto FOOTER = "footer";
inline constexpr auto HEADER = "header";
inline constexpr auto LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
inline constexpr auto NAME = "ClearScene.csb";
// The namespace is reopened in UnusedConstants.h with further names. A constant added here must
// not repeat one of those, or a source that includes both headers will not compile.
inline constexpr auto TITLE = "title";
inline constexpr auto FRAME = "frame";
inline constexpr auto REVIEW = "review";
inline constexpr auto GINGER = "ginger";
inline constexpr auto BACKGROUND = "clear_back";
inline constexpr auto SENTENCE = "sentence";
inline constexpr auto LABEL = "label";
}  // namespace ClearScene

namespace CreditScene {
inline constexpr auto NAME = "CreditScene.csb";
// The same text as in the clear screen, but a node of another layout.
inline constexpr auto SENTENCE = "sentence";
}  // namespace CreditScene

namespace SplashScene {
inline constexpr auto NAME = "SplashScene.csb";
inline constexpr auto SPLASH = "splash";
}  // namespace SplashScene

namespace MenuLayer {
inline constexpr auto NAME = "MenuLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto BACK = "back";
inline constexpr auto HINT = "hint";
// The spelling is that of the string the lookup uses. Correcting it here alone would break the
// match with the layout.
inline constexpr auto ABOUT_AS = "aboutAs";
inline constexpr auto OTHER_APP = "otherApp";
inline constexpr auto SHARE = "share";
inline constexpr auto REVIEW = "review";
inline constexpr auto RETRY = "retry";
inline constexpr auto HELP = "help";
inline constexpr auto SETTING = "setting";
inline constexpr auto MEMO = "memo";
}  // namespace MenuLayer

namespace ItemListLayer {
inline constexpr auto NAME = "ItemListLayer.csb";
// "itemList" is a node, while the layout file is "ItemListLayer.csb". Upper and lower case count
// in both.
inline constexpr auto ITEMLIST = "itemList";
inline constexpr auto MENU = "menu";
inline constexpr auto IMAGE = "itemImage";
/// The button of a slot, counted from 1.
inline std::string ITEM(int slot) { return "item" + std::to_string(slot); }
}  // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr auto NAME = "HintViewLayer.csb";
// The strings carry a prefix that the constants lack, so TEXT here is "hintText" and not the
// "text" of the dialog.
inline constexpr auto TEXT = "hintText";
inline constexpr auto TEXTURE = "hintTexture";
inline constexpr auto CLOSE = "close";
}  // namespace HintViewLayer

namespace SaveNotice {
inline constexpr auto NAME = "SaveNotice.csb";
inline constexpr auto CARD = "card";
inline constexpr auto REASON = "reason";
}  // namespace SaveNotice

namespace ItemViewLayer {
inline constexpr auto NAME = "ItemViewLayer.csb";
// The node has the name of its layout, but with a small first letter and no extension.
inline constexpr auto LAYER = "itemViewLayer";
inline constexpr auto CLOSE = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr auto NAME = "FrameLayer.csb";
// Used at two depths: for the sprite taken out of the layout, and for the inner node that
// hideInnerFrame() hides.
inline constexpr auto FRAME = "frame";
// The two answers begin with a capital, unlike the other nodes of this layout.
inline constexpr auto YES = "Yes";
inline constexpr auto NO = "No";
inline constexpr auto TEXT = "text";
// Also used at two depths: the icon of the dialog, and the picture inside the Yes and No buttons
// that stands for the title in Japanese.
inline constexpr auto IMAGE = "image";
}  // namespace FrameLayer

namespace TutorialLayer {
inline constexpr auto NAME = "TutorialLayer.csb";
inline constexpr auto TAP = "tap";
// Written with an underscore, unlike the joined words used for nodes of other layouts.
inline constexpr auto PRESS_HOLD = "press_hold";
inline constexpr auto SWIPE = "swipe";
inline constexpr auto MUSIC = "music";
inline constexpr auto HINT = "hint";
inline constexpr auto MEMO = "memo";
}  // namespace TutorialLayer

namespace Particle {
// A particle description and not a picture. Its folder, res/Particle, is in the search list below.
inline constexpr auto STAR = "star.plist";
}  // namespace Particle

namespace BonusListLayer {
inline constexpr auto NAME = "BonusListLayer.csb";
inline constexpr auto LAYER = "layer";
inline constexpr auto LABEL = "label";
/// The picture of a number of bears.
inline std::string NUMBER(int count) { return "number_" + std::to_string(count) + ".png"; }
}  // namespace BonusListLayer

namespace SettingLayer {
inline constexpr auto NAME = "SettingLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto SE = "se";
inline constexpr auto BGM = "bgm";
inline constexpr auto BLACK = "black";
}  // namespace SettingLayer

namespace SearchPath {
// Named on its own and also listed below, so a sound can be asked for by its bare name. Moving the
// folder takes a change in this one place.
inline constexpr auto SOUNDS = "res/Sound";
/// Files are asked for by their bare names, and the first of these folders that has the name wins.
inline constexpr std::array LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    SOUNDS,
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

}  // namespace Constants
