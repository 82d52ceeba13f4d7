// Names of layouts, pictures and tables, and messages, that no screen of this room uses.
#pragma once

namespace Constants {

namespace Common {
// The layout and its node sit together in a namespace that Constants.h does not have, so they
// clash with nothing there.
inline constexpr auto DIALOG_BOX = "DialogBox.csb";
inline constexpr auto DIALOG_MESSAGE = "message";
}  // namespace Common

namespace Font {
// A font file, while the other names in this header are layouts, nodes, pictures, particles,
// tables, columns or messages.
inline constexpr auto OSAKA_MONO = "OsakaMono.ttf";
}  // namespace Font

namespace ImageFileName {
// This adds to the namespace of the same name in Constants.h. The two sets must stay distinct,
// since a source may include both headers and a repeated name would be a redefinition.
inline constexpr auto VLOUME_ON_LABEL = "name_on.png";
inline constexpr auto VLOUME_OFF_LABEL = "name_off.png";
// SettingLayer::VOLUME_ON below names this same picture. Renaming the file means changing both.
inline constexpr auto VLOUME_ON_BTN = "icon_volume_on.png";
inline constexpr auto VLOUME_OFF_BTN = "icon_volume_off.png";
inline constexpr auto CLOSE_BTN = "icon_volume_off.png";
inline constexpr auto AGAIN = "icon_restart.png";
inline constexpr auto BLACK = "black.jpg";
inline constexpr auto WHITE = "white.jpg";
// The title pictures are mostly .jpg, but TITLE_LIGHTUP is a .png, so the ending has to be kept
// with each name.
inline constexpr auto TITLE_BACK = "titleBack.jpg";
inline constexpr auto TITLE_ZOOM = "title_zoom.jpg";
inline constexpr auto TITLE_CREDIT = "title_credit.jpg";
inline constexpr auto TITLE_LIGHTUP = "title_lightup.png";
inline constexpr auto BALL = "ball.png";
inline constexpr auto MARU = "maru.png";
inline constexpr auto BATSU = "batsu.png";
}  // namespace ImageFileName

namespace Expansions {
// The search list in Constants.h has a folder of the same name as this namespace, so bare file
// names are enough for pictures kept there.
inline constexpr auto COOKIE = "Cookie.jpg";
// The two receipts differ only in the number before the ending.
inline constexpr auto RECEIPT = "Receipt_ex.jpg";
inline constexpr auto RECEIPT2 = "Receipt_ex2.jpg";
inline constexpr auto SNOW_GLOBE = "Snowglobe.jpg";
}  // namespace Expansions

namespace TitleScene {
// Nodes of the layout that TitleScene::NAME in Constants.h gives. They are of use only together
// with that file.
inline constexpr auto LIGHTUP = "lightup";
inline constexpr auto GINGER = "ginger";
}  // namespace TitleScene

namespace ClearScene {
inline constexpr auto CLOSE = "close";
// One node for each store, written with an underscore.
inline constexpr auto APP_STORE = "app_store";
inline constexpr auto GOOGLE_PLAY = "google_play";
}  // namespace ClearScene

namespace CreditScene {
inline constexpr auto BACK = "back";
}  // namespace CreditScene

namespace MenuLayer {
inline constexpr auto VOLUME = "volume";
inline constexpr auto VOLUME_LABEL = "volumeLabel";
// These are node names, in capitals. The constants of the same names in SettingLayer below are
// picture files, so the two pairs cannot stand in for each other.
inline constexpr auto VOLUME_ON = "ON";
inline constexpr auto VOLUME_OFF = "OFF";
inline constexpr auto ART = "art";
}  // namespace MenuLayer

namespace ItemListLayer {
// Belongs to the layout named in Constants.h, like the other nodes of this namespace.
inline constexpr auto BORDER = "border";
}  // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr auto BACK_GROUND = "backGround";
}  // namespace HintViewLayer

namespace Particle {
// Particle descriptions, found by their bare names. The three kinds of snow are separate files, so
// a change to one leaves the others as they are.
inline constexpr auto SNOW = "snow.plist";
inline constexpr auto SNOW_WINDOW = "snow_window.plist";
inline constexpr auto SNOW_CURTAIN = "snow_curtain.plist";
inline constexpr auto FIRE = "fire.plist";
inline constexpr auto FIRE_STONE = "fire_stone.plist";
inline constexpr auto MATCH = "match.plist";
inline constexpr auto FIREFLOWER = "fireflower.plist";
// The plain steam and the one for the kettle are separate files too.
inline constexpr auto STEAM = "steam.plist";
inline constexpr auto STEAM_KETTLE = "steam_kettle.plist";
inline constexpr auto STOVE = "stove.plist";
inline constexpr auto NINJA_SMOKE = "ninja_smoke.plist";
inline constexpr auto BURST = "burst.plist";
inline constexpr auto GAUGE = "gauge.plist";
// The constant and its file differ here: FUSE loads "spark.plist".
inline constexpr auto FUSE = "spark.plist";
inline constexpr auto SMOKE = "smoke.plist";
}  // namespace Particle

namespace BonusListLayer {
// The node is "bear", whatever the constant is called. It is the string that has to match the
// layout.
inline constexpr auto GULL = "bear";
}  // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr auto NAME = "GameAdLayer.csb";
// The constant's spelling differs from the node's, which is "display". Only the string takes part
// in the lookup.
inline constexpr auto DISPLYA = "display";
inline constexpr auto LABEL = "label";
// The entries are numbered from 1.
inline constexpr auto FIRST_ENTRY = "entry1";
inline constexpr auto SECOND_ENTRY = "entry2";
}  // namespace GameAdLayer

namespace SettingLayer {
// Picture files and not nodes, unlike LABEL below them.
inline constexpr auto VOLUME_ON = "icon_volume_on.png";
inline constexpr auto VOLUME_OFF = "icon_volume_off.png";
inline constexpr auto LABEL = "label";
}  // namespace SettingLayer

namespace ChocoEggLayer {
// This layout has its nodes listed in full here, as Constants.h has no namespace for it.
inline constexpr auto NAME = "ChocoEggLayer.csb";
inline constexpr auto BOX = "box";
inline constexpr auto OPEN = "open";
// "chocoEgg", "chocolate" and "egg" are three different nodes, so the names must not be shortened
// or merged.
inline constexpr auto CHOCO_EGG = "chocoEgg";
inline constexpr auto CHOCOLATE = "chocolate";
inline constexpr auto EGG = "egg";
}  // namespace ChocoEggLayer

namespace PresentsLayer {
inline constexpr auto NAME = "PresentsLayer.csb";
// "box" and "open" are also nodes of the chocolate egg's layout. The namespace decides which
// layout is meant.
inline constexpr auto BOX = "box";
inline constexpr auto OPEN = "open";
inline constexpr auto CAKE = "cake";
inline constexpr auto LETTER = "letter";
inline constexpr auto MESSAGE = "message";
inline constexpr auto TAG = "tag";
// The English tag is a node of its own beside "tag", and not another text for it.
inline constexpr auto TAG_EN = "tag_en";
}  // namespace PresentsLayer

}  // namespace Constants

namespace CsvConstants {

namespace FileName {
// Three tables, one for each language, named by the same pattern as the hint tables in
// CsvConstants.h.
inline constexpr auto SENTENCE = "Sentence.csv";
inline constexpr auto EN_SENTENCE = "Sentence_English.csv";
inline constexpr auto KOR_SENTENCE = "Sentence_Korea.csv";
}  // namespace FileName

namespace Keys::Hint {
// The key of a column, to be matched exactly with the first line of the table. A key that is not
// there gives -1 from CsvData::checkColumnNumber() and an error in the log.
inline constexpr auto FILENAME = "fileName";
}  // namespace Keys::Hint

namespace Keys::Sentence {
// Equal to the hint table's key, but declared apart, so a column can be renamed in one table
// without touching the other.
inline constexpr auto TEXT = "text";
inline constexpr auto FILENAME = "fileName";
inline constexpr auto IS_INDICATE = "isIndicate";
}  // namespace Keys::Sentence

}  // namespace CsvConstants

namespace MessageConstants {

namespace FrameLayer {
// The Japanese partner of EN_REVIEW, which is in MessageConstants.h. A change of content has to be
// made in both headers.
inline constexpr auto REVIEW =
    "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。\n\n今後の開発にとても役立ちます。";
inline constexpr auto EN_GAME_2_3 = "Let’s get the some parts of the snowman!";
// These messages come in pairs, the English one marked by EN_. Nothing ties the two together, so a
// change to one must be carried over by hand.
inline constexpr auto HINT_MOVIE = "短い動画を視聴してヒントを見ますか？";
inline constexpr auto EN_HINT_MOVIE = "Watch a movie and look at the hint?";
inline constexpr auto NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline constexpr auto EN_NOT_HINT_MOVIE = "Failed to fetch video.";
inline constexpr auto SETUP_TWEET = "ツイート準備中・・・。";
inline constexpr auto EN_SETUP_TWEET = "Getting ready to tweet..";
inline constexpr auto HINT_MENU = "";
inline constexpr auto EN_HINT_MENU = "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
inline constexpr auto TUTORIAL_START = "";
inline constexpr auto TUTORIAL_FINISH = "";
inline constexpr auto EN_TUTORIAL_START = "";
inline constexpr auto EN_TUTORIAL_FINISH = "";
// The same words as GameMachine::EN_INSERT_COIN below, but a separate constant.
inline constexpr auto EN_DISC_INSERT = "Please insert coins.";
}  // namespace FrameLayer

namespace Common {
inline constexpr auto UNLOCKED = "UNLOCKED";
// The Windows headers define a macro called ERROR. If they are included before this header, the
// macro replaces the name and the line no longer compiles.
inline constexpr auto ERROR = "ERROR";
}  // namespace Common

namespace GameMachine {
// Its English partner is EN_PLAY_MORE, the one pair here whose names do not match.
inline constexpr auto ONE_MORE_PLAY = "また遊ぶ？";
inline constexpr auto INSERT_COIN = "コインを入れてください";
inline constexpr auto POWER = "電源を入れてください";
inline constexpr auto EN_PLAY_MORE = "Do you play again?";
inline constexpr auto EN_INSERT_COIN = "Please insert coins.";
inline constexpr auto EN_POWER = "Please turn on the power";
}  // namespace GameMachine

}  // namespace MessageConstants
