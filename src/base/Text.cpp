/*
 * Walks UTF-8 text one code point at a time and builds counting, cutting, case mapping, comparison
 * and trimming on that walk. Utf8SequenceLength decides what is well formed, DecodeAt turns such a
 * sequence into a code point, and ForEachCharacter joins the two. Text is written back through
 * AppendUtf8, which puts out well-formed sequences whatever value it is given. Split, Join and
 * ReplaceAll work on plain bytes and neither check nor repair them. The trim functions return
 * views into the caller's text, so that text must outlive them.
 */
#include "base/Text.h"

#include <algorithm>

namespace hv {
namespace {

// The cast matters where char is signed: byte 0xC3 would read as a negative number and fail the
// range tests. The index is not checked, so i must be below text.size().
unsigned char ByteAt(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

// The code point of the well-formed sequence of `length` bytes at text[i].
char32_t DecodeAt(std::string_view text, size_t i, size_t length) {
    // Indexed by length, which must be 1 to 4; the mask strips the length marker from the lead
    // byte. For E2 82 AC: 0xE2 & 0x0F = 2, then 2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C =
    // 0x20AC.
    constexpr unsigned char kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = ByteAt(text, i) & kLeadMasks[length];
    for (size_t k = 1; k < length; ++k)
        c = (c << 6) | (ByteAt(text, i + k) & 0x3F);
    return c;
}

// Calls `visit(codePoint, begin, length)` for each character; a malformed byte is U+FFFD of length 1.
template <class Visit> void ForEachCharacter(std::string_view text, Visit visit) {
    // The header has no step because both branches move i on by at least one byte. A visit that
    // returns false ends the walk early.
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            if (!visit(kReplacementCharacter, i, size_t{1})) return;
            ++i;
            continue;
        }
        if (!visit(DecodeAt(text, i, length), i, length)) return;
        i += length;
    }
}

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsEven(char32_t c) { return (c & 1) == 0; }

// Malformed bytes reach map as U+FFFD, which takes three bytes, so the result can outgrow the
// reserved size.
template <class Map> std::string MapCharacters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](char32_t c, size_t, size_t) {
        AppendUtf8(out, map(c));
        return true;
    });
    return out;
}

} // namespace

size_t Utf8SequenceLength(std::string_view text, size_t i) {
    unsigned char lead = ByteAt(text, i);
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could start only overlong
    // forms, so they give 0. The size test that follows rejects a sequence cut off by the end of
    // the text and keeps the later reads in bounds.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((ByteAt(text, i + k) & 0xC0) != 0x80) return 0;
    unsigned char second = ByteAt(text, i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second >= 0xA0) return 0; // a surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second >= 0x90) return 0; // past U+10FFFF
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    return MapCharacters(text, [](char32_t c) { return c; });
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    ForEachCharacter(text, [&](char32_t c, size_t, size_t) {
        out += c;
        return true;
    });
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Must come before the length is chosen, so that a value with no UTF-8 form is written as the
    // three bytes of U+FFFD.
    if (c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) c = kReplacementCharacter;
    auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // The reverse of DecodeAt: U+20AC gives 0xE0 | 0x2 = E2, 0x80 | 0x02 = 82 and 0x80 | 0x2C
        // = AC.
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    for (char32_t c : codePoints)
        AppendUtf8(out, c);
    return out;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    ForEachCharacter(text, [&](char32_t, size_t, size_t) {
        ++count;
        return true;
    });
    return count;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    ForEachCharacter(text, [&](char32_t c, size_t, size_t) {
        units += c > 0xFFFF ? 2 : 1;
        return true;
    });
    return units;
}

std::string CutToCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    size_t taken = 0;
    ForEachCharacter(text, [&](char32_t, size_t begin, size_t length) {
        // Tested before the character is taken, so a count of 0 leaves end at 0 and gives an empty
        // text.
        if (taken == count) return false;
        ++taken;
        end = begin + length;
        return true;
    });
    // The cut falls on a character boundary, so the repair changes only bytes that were already
    // malformed, each of which counted as one character.
    return RepairUtf8(text.substr(0, end));
}

char32_t ToLower(char32_t c) {
    if (InRange(c, 'A', 'Z')) return c + 32;
    if (c < 0xC0) return c;
    if (InRange(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
    if (c == 0x130) return 'i';
    // In these ranges capitals are even and the small letter follows: 0x100 -> 0x101. In the
    // ranges of the next line capitals are odd: 0x139 -> 0x13A.
    if ((InRange(c, 0x100, 0x12F) || InRange(c, 0x132, 0x137) || InRange(c, 0x14A, 0x177)) && IsEven(c)) return c + 1;
    if ((InRange(c, 0x139, 0x148) || InRange(c, 0x179, 0x17E)) && !IsEven(c)) return c + 1;
    if (c == 0x178) return 0xFF;
    if (c == 0x386) return 0x3AC;
    if (InRange(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (InRange(c, 0x38E, 0x38F)) return c + 63;
    if (InRange(c, 0x391, 0x3AB) && c != 0x3A2) return c + 32;
    if (InRange(c, 0x400, 0x40F)) return c + 80;
    if (InRange(c, 0x410, 0x42F)) return c + 32;
    return c;
}

char32_t ToUpper(char32_t c) {
    if (InRange(c, 'a', 'z')) return c - 32;
    if (c < 0xE0) return c;
    if (InRange(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';
    if ((InRange(c, 0x100, 0x12F) || InRange(c, 0x132, 0x137) || InRange(c, 0x14A, 0x177)) && !IsEven(c)) return c - 1;
    if ((InRange(c, 0x139, 0x148) || InRange(c, 0x179, 0x17E)) && IsEven(c)) return c - 1;
    if (c == 0x3AC) return 0x386;
    if (InRange(c, 0x3AD, 0x3AF)) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (InRange(c, 0x3CD, 0x3CE)) return c - 63;
    // Must stand before the range below, where 0x3C2 - 32 would give the unassigned 0x3A2. Both
    // small sigmas become 0x3A3, which ToLower turns back into 0x3C3 only.
    if (c == 0x3C2) return 0x3A3; // final sigma
    if (InRange(c, 0x3B1, 0x3CB)) return c - 32;
    if (InRange(c, 0x430, 0x44F)) return c - 32;
    if (InRange(c, 0x450, 0x45F)) return c - 80;
    return c;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t c) { return ToUpper(c); });
}
std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t c) { return ToLower(c); });
}

std::string ToTitleCase(std::string_view text) {
    std::string out;
    // Dropping empty pieces also guarantees that byte 0 exists for Utf8SequenceLength. Only the
    // plain space splits, so a letter after a tab is lower-cased.
    for (auto& piece : Split(text, " ", true)) {
        if (!out.empty()) out += ' ';
        size_t first = Utf8SequenceLength(piece, 0);
        // A malformed first byte has length 0; taking at least 1 makes it the piece's first
        // character.
        out += ToUpper(std::string_view(piece).substr(0, std::max<size_t>(first, 1)));
        out += ToLower(std::string_view(piece).substr(std::max<size_t>(first, 1)));
    }
    return out;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    std::u32string x = DecodeUtf8(a);
    std::u32string y = DecodeUtf8(b);
    // The first differing pair decides, by code point and not by any language's order. If one text
    // is the start of the other, the shorter sorts first: "ab" against "ABC" gives -1.
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        char32_t p = ToLower(x[i]);
        char32_t q = ToLower(y[i]);
        if (p != q) return p < q ? -1 : 1;
    }
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -1 : 1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return CompareIgnoringCase(a, b) == 0; }

bool IsWhiteSpace(char32_t c) {
    return InRange(c, 0x09, 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || InRange(c, 0x2000, 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimStart(std::string_view text) {
    // Stays at the end when every character is blank, so the result is empty. A malformed byte
    // reads as U+FFFD, which is not white space, and stops the trim.
    size_t start = text.size();
    ForEachCharacter(text, [&](char32_t c, size_t begin, size_t) {
        if (IsWhiteSpace(c)) return true;
        start = begin;
        return false;
    });
    return text.substr(start);
}

std::string_view TrimEnd(std::string_view text) {
    constexpr size_t kLongestSequence = 4;
    while (!text.empty()) {
        size_t begin = text.size() - 1;
        // Steps back over at most three continuation bytes to find the last character's lead: in
        // 61 C2 A0 it goes from A0 to C2, and the no-break space is removed as one piece.
        while (begin > 0 && text.size() - begin < kLongestSequence && (ByteAt(text, begin) & 0xC0) == 0x80)
            --begin;
        size_t length = Utf8SequenceLength(text, begin);
        // The sequence must reach exactly to the end. A malformed tail gives 0 or a shorter length
        // and stops the trim before DecodeAt is called.
        if (length != text.size() - begin || !IsWhiteSpace(DecodeAt(text, begin, length))) break;
        text.remove_suffix(length);
    }
    return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty) {
    std::vector<std::string> pieces;
    auto add = [&](std::string_view piece) {
        if (!dropEmpty || !piece.empty()) pieces.emplace_back(piece);
    };
    // An empty separator is found at every position without moving start, so the loop below would
    // not end.
    if (separator.empty()) {
        add(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size())
        add(text.substr(start, found - start));
    // The rest after the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece unless dropEmpty is set.
    add(text.substr(start));
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    // The search resumes after the matched text, so inserted text is not searched again: "aaa"
    // with "aa" -> "b" gives "ba".
    for (size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        out += text.substr(start, found - start);
        out += to;
    }
    out += text.substr(start);
    return out;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

} // namespace hv
