// The tables that hold the player's progress, and their columns.
#pragma once

namespace CsvConstants {

namespace FileName {
/// The Japanese hints. Asked for this name, the table cache gives those of the player's language.
inline constexpr auto HINT = "Hint.csv";
inline constexpr auto EN_HINT = "Hint_English.csv";
inline constexpr auto KOR_HINT = "Hint_Korea.csv";
inline constexpr auto ITEM = "Item.csv";
inline constexpr auto CONDITION = "Condition.csv";
}  // namespace FileName

namespace Keys {
inline constexpr auto ID = "id";

namespace Hint {
inline constexpr auto TEXT = "text";
inline constexpr auto CONDITION_ID = "conditionId";
inline constexpr auto CONDITION_KEY = "conditionKey";
inline constexpr auto IS_OPEN = "isOpen";
}  // namespace Hint

namespace Item {
inline constexpr auto IS_GET = "isGet";
inline constexpr auto IS_USE = "isUse";
}  // namespace Item

namespace Condition {
inline constexpr auto IS_COMPLATE = "isComplate";
}  // namespace Condition
}  // namespace Keys

}  // namespace CsvConstants
