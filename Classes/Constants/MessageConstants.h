// What the dialogs say: in Japanese and, under the names that begin with EN_, in English.
#pragma once

namespace MessageConstants::FrameLayer {
// FrameLayer::setMessage() compares with this text to choose a picture, so callers should pass the
// constant and not a copy of its wording.
inline constexpr auto NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr auto EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr auto ITEM_MAX = "アイテムがいっぱいです。";
inline constexpr auto EN_ITEM_MAX = "Item is full.";
// Both language versions are also compared when the dialog is created, to enlarge the label.
inline constexpr auto GINGER = "くまのぬいぐるみを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
inline constexpr auto EN_GINGER = "Let’s find the teddy bear!\n\nGo back to the title, and let’s play!";
// No picture is tied to this text, so in Japanese it appears only through setText().
inline constexpr auto LINK_NOT_OPENED = "ページを開けませんでした。";
inline constexpr auto EN_LINK_NOT_OPENED = "The page could not be opened.";
inline constexpr auto EN_REVIEW =
    "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";
// The lines are broken by hand, with an empty line between them. A longer wording needs its own
// breaks, or fitMessage() shrinks the whole label.
inline constexpr auto EN_GAME_1_1 = "Tap the screen, and Angel shoots the\n\narrow to that point!";
inline constexpr auto EN_GAME_1_2 = "Shoot the balloons!";
inline constexpr auto EN_GAME_1_3 = "Shoot the balloons and get the presents!";
inline constexpr auto EN_GAME_2_1 = "Tap the chocolate,\n\nit will be turned around!";
inline constexpr auto EN_GAME_2_2 = "Please refer to the image of the bubble,\n\ncorrect the angel images!";
}  // namespace MessageConstants::FrameLayer
