/*
 * Checks text and number helpers at their edges, such as empty input, empty search strings,
 * negative numbers and trailing letters.
 */
#include <gmock/gmock.h>

#include "Quorin/Common.h"

namespace Common = Quorin::Common;
using testing::ElementsAre;

TEST(Texts, SplittingKeepsEmptyPiecesAndReplacingEnds) {
    EXPECT_THAT(Common::splitString("", ","), ElementsAre(""));
    EXPECT_THAT(Common::splitString(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Common::splitString("a,b", ""), ElementsAre("a,b"));
    EXPECT_EQ(Common::joinStrings({"", "a", ""}, "|"), "|a|");
    // Inserted text is not searched again, so each of the three letters becomes two.
    EXPECT_EQ(Common::replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Common::replaceString("abc", "", "x"), "abc");
}

TEST(Texts, NumbersAreReadLenientlyAndRoundedUpward) {
    const std::pair<const char*, int> texts[] = {{"", 0},   {"x1", 0},   {"12abc", 12},
                                                 {" 7", 7}, {"-3x", -3}, {"010", 10}};
    for (const auto& [text, number] : texts) EXPECT_EQ(Common::stoi(text), number) << text;
    // Ties go up, not away from zero: 15 gives 20 but -5 gives 0, while -6 falls to -10.
    for (const auto& [number, tens] : {std::pair{14, 10}, {15, 20}, {-5, 0}, {-6, -10}}) {
        EXPECT_EQ(Common::round(number), tens) << number;
    }
}
