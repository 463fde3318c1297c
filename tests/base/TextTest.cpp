#include "base/Text.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

TEST(Text, MalformedUtf8IsRepairedByteByByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"a\xFF"
         "b",
         "a" + kFffd + "b"},
        {"\xC3", kFffd},                                     // cut short at the end
        {"\xC0\xAF", kFffd + kFffd},                         // overlong '/'
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},             // a surrogate
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd}, // past U+10FFFF
        {"\xE2\x82"
         "x",
         kFffd + kFffd + "x"},
    };
    for (auto& [input, repaired] : cases) {
        EXPECT_EQ(RepairUtf8(input), repaired);
        EXPECT_EQ(IsValidUtf8(input), input == repaired);
        EXPECT_TRUE(IsValidUtf8(RepairUtf8(input)));
    }
}

TEST(Text, EncodeAndDecodeRoundTrip) {
    std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0";
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'A', U'\xE9', U'\x20AC', U'\x1F3B0'}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), kFffd + kFffd);
}

TEST(Text, LengthsAndCutting) {
    std::string text = "h\xC3\xA9llo \xF0\x9F\x8E\xB0!"; // "héllo 🎰!"
    EXPECT_EQ(text.size(), 12u);
    EXPECT_EQ(CharacterCount(text), 8u);
    EXPECT_EQ(Utf16Length(text), 9u);
    EXPECT_EQ(CutToCharacters(text, 2), "h\xC3\xA9");
    EXPECT_EQ(CutToCharacters(text, 7), "h\xC3\xA9llo \xF0\x9F\x8E\xB0");
    EXPECT_EQ(CutToCharacters(text, 100), text);
    EXPECT_EQ(CutToCharacters(text, 0), "");
    EXPECT_EQ(CutToCharacters("a\xFF"
                              "bc",
                              2),
              "a" + kFffd);
}

TEST(Text, CaseMappingCoversAccentedLetters) {
    EXPECT_EQ(ToUpper("stra\xC3\x9F"
                      "e \xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xBF \xC5\x82\xC3\xB1"),
              "STRA\xC3\x9F"
              "E \xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C\xC5\xB8 \xC5\x81\xC3\x91");
    EXPECT_EQ(ToLower("\xC3\x80\xC3\x89\xC3\x8E \xC3\x97 \xC5\xBD \xCE\xA3\xCE\x91 \xD0\x96\xD0\x81"),
              "\xC3\xA0\xC3\xA9\xC3\xAE \xC3\x97 \xC5\xBE \xCF\x83\xCE\xB1 \xD0\xB6\xD1\x91");
    EXPECT_EQ(ToUpper("\xF0\x9F\x8E\xB0 123 \xE4\xB8\xAD"), "\xF0\x9F\x8E\xB0 123 \xE4\xB8\xAD");
    // Every mapped letter comes back to where it started.
    for (char32_t c = 0; c < 0x500; ++c) {
        if (ToUpper(c) != c && c != 0x131 && c != 0x3C2) EXPECT_EQ(ToLower(ToUpper(c)), c) << int(c);
        if (ToLower(c) != c && c != 0x130) EXPECT_EQ(ToUpper(ToLower(c)), c) << int(c);
    }
}

TEST(Text, TitleCase) {
    EXPECT_EQ(ToTitleCase("hELLO wORLD"), "Hello World");
    EXPECT_EQ(ToTitleCase("  lucky   \xC3\xA9toile  "), "Lucky \xC3\x89toile");
    EXPECT_EQ(ToTitleCase("tab\tkept"), "Tab\tkept");
    EXPECT_EQ(ToTitleCase(""), "");
    EXPECT_EQ(ToTitleCase("\xFF"
                          "ab"),
              kFffd + "ab");
}

TEST(Text, CaseBlindComparison) {
    EXPECT_TRUE(EqualsIgnoringCase("Gold Rush", "gOLD rUSH"));
    EXPECT_TRUE(EqualsIgnoringCase("\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"));
    EXPECT_FALSE(EqualsIgnoringCase("abc", "abcd"));
    EXPECT_LT(CompareIgnoringCase("Apple", "banana"), 0);
    EXPECT_GT(CompareIgnoringCase("b", "A"), 0);
    EXPECT_EQ(CompareIgnoringCase("", ""), 0);
}

TEST(Text, TrimSplitJoinReplace) {
    EXPECT_EQ(Trim(" \t\n x y \xC2\xA0\xE3\x80\x80"), "x y");
    EXPECT_EQ(Trim("\xE2\x80\x83"), "");
    EXPECT_EQ(TrimEnd("x\xC3\xA9"), "x\xC3\xA9");
    EXPECT_EQ(TrimEnd("x\x80 "), "x\x80");
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("a,,b,", ",", true), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(ReplaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, Flags) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    EXPECT_EQ(ParseBool(" TRUE "), true);
    EXPECT_EQ(ParseBool("false"), false);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
    EXPECT_EQ(ParseBool(""), std::nullopt);
}

} // namespace
} // namespace hv
