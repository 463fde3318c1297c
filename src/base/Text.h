#pragma once
// Text helpers over UTF-8 strings.
//
// Contract:
//  - Malformed UTF-8 never fails: every byte that does not start a well-formed sequence (overlong forms,
//    surrogates and values past U+10FFFF included) reads as one U+FFFD.
//  - "Characters" are code points. Utf16Length counts what a UTF-16 string would hold (2 past U+FFFF).
//  - Case mapping is one code point to one code point and does not depend on the machine's locale. It covers
//    ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other text passes through unchanged.
//  - Trim removes Unicode white space (ASCII blanks, no-break spaces, the U+2000 block, U+3000 ...).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

inline constexpr char32_t kReplacementCharacter = U'\xFFFD';

/// The byte length of the well-formed UTF-8 sequence that starts at text[i], or 0 when it is malformed.
size_t Utf8SequenceLength(std::string_view text, size_t i);
bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

size_t CharacterCount(std::string_view text);
size_t Utf16Length(std::string_view text);
/// The first `count` characters (all of the text when it is shorter), never splitting a sequence.
std::string CutToCharacters(std::string_view text, size_t count);

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Splits at single spaces, drops empty pieces, makes each piece's first character upper case and the rest
/// lower case, and joins them with one space: "  hELLO   wORLD" -> "Hello World".
std::string ToTitleCase(std::string_view text);

/// Compares as if both texts were lower-cased: negative, zero or positive.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

bool IsWhiteSpace(char32_t c);
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty = false);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// "True" or "False", as flags print in texts that people read.
std::string BoolText(bool value);
/// "true" or "false" in any case, with white space around; anything else gives nothing.
std::optional<bool> ParseBool(std::string_view text);

} // namespace hv
