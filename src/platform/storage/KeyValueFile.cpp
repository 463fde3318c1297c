/*
 * Turns a map of entries into lines of text and back, and fetches such a file from disk under a
 * size limit. Encoding escapes tabs and line breaks within keys and values, so that raw ones can
 * serve as separators. Decoding takes the text a line at a time and stops at the first thing that
 * does not fit, so a caller gets the whole map or nothing, not a part of it.
 */
#include "platform/storage/KeyValueFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hv {
namespace {

constexpr std::string_view kHeader = "halvern-kv 1";
constexpr std::string_view kEntry = "+ "; // so that no key can pass for the end line
constexpr std::string_view kEnd = "end ";

// The backslash is escaped too, or a literal backslash followed by "t" would come back as a tab. A
// tab is written as `\t`, that pair of characters as `\\t`.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text is refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            // An unknown escape is refused rather than passed through, since AppendEscaped writes
            // only the four above.
            return std::nullopt;
        }
    }
    return out;
}

/// Cuts the next line (without its '\n') off the front of `text`; nothing when no complete line is left.
std::optional<std::string_view> NextLine(std::string_view& text) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

bool ParseEntry(std::string_view line, KeyValueFile::Entries& out) {
    if (!line.starts_with(kEntry)) return false;
    line.remove_prefix(kEntry.size());
    size_t tab1 = line.find('\t');
    // The kind is exactly one character, so the second tab must stand two places after the first.
    // In "k TAB s TAB v" the first tab is at 1, the kind at 2, the second tab at 3 and the value
    // starts at 4. An empty value passes: the line then ends with the second tab.
    if (tab1 == std::string_view::npos || tab1 + 2 >= line.size() || line[tab1 + 2] != '\t') return false;
    auto key = Unescape(line.substr(0, tab1));
    auto value = Unescape(line.substr(tab1 + 3));
    if (!key || !value) return false;
    // `emplace` does not overwrite, so a key that appears twice makes the line, and with it the
    // file, fail.
    return out.emplace(std::move(*key), KeyValueFile::Entry{line[tab1 + 1], std::move(*value)}).second;
}

bool ParseEnd(std::string_view line, size_t expected) {
    if (!line.starts_with(kEnd)) return false;
    std::string_view digits = line.substr(kEnd.size());
    size_t count = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The number must fill the rest of the line: "end 3x" fails on `ptr`, and a count too large
    // for size_t fails on `ec`.
    return ec == std::errc() && ptr == digits.data() + digits.size() && count == expected;
}

} // namespace

std::string KeyValueFile::Encode(const Entries& entries) {
    std::string out(kHeader);
    out += '\n';
    // The map is ordered by key, so equal entries give the same bytes.
    for (auto& [key, entry] : entries) {
        out += kEntry;
        AppendEscaped(out, key);
        out += '\t';
        // Written as it is, unlike key and value, so a kind must not be a line break.
        out += entry.kind;
        out += '\t';
        AppendEscaped(out, entry.value);
        out += '\n';
    }
    out += kEnd;
    out += std::to_string(entries.size());
    out += '\n';
    return out;
}

std::optional<KeyValueFile::Entries> KeyValueFile::Decode(std::string_view text) {
    auto header = NextLine(text);
    if (!header || *header != kHeader) return std::nullopt;
    Entries entries;
    while (auto line = NextLine(text)) {
        if (line->starts_with(kEnd)) {
            // The end line must be the last one, and its count must match the entries read. Each
            // accepted line added exactly one, so a lost line shows up here.
            if (!text.empty() || !ParseEnd(*line, entries.size())) return std::nullopt;
            return entries;
        }
        if (!ParseEntry(*line, entries)) return std::nullopt;
    }
    return std::nullopt; // no end line: cut short
}

std::optional<std::string> KeyValueFile::ReadFile(const std::filesystem::path& file, std::string& problem) {
    // Not blocking on open: a pipe with no writer would otherwise wait here. The checks are made on what was opened.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info{};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) != 0) {
        // The reason is taken before `close`, which may change errno.
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > kMaxFileBytes) {
        problem = std::to_string(info.st_size) + " bytes, over the limit of " + std::to_string(kMaxFileBytes);
    } else {
        // Set before the loop, so that an empty file gives an empty string and not the "nothing"
        // of a failure.
        bytes.emplace();
        char chunk[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A signal interrupted the read before any data came; the read is simply repeated.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::strerror(errno);
                bytes.reset();
                break;
            }
            if (n == 0) break;
            bytes->append(chunk, static_cast<size_t>(n));
            // A file of exactly 1048576 bytes still passes; one byte more is refused.
            if (bytes->size() > kMaxFileBytes) { // it grew while being read
                problem = "over the limit of " + std::to_string(kMaxFileBytes) + " bytes";
                bytes.reset();
                break;
            }
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace hv
