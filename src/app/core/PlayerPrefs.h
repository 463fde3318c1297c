#pragma once
// Stored preferences as the client's state classes read them. Every write is handed at once (or, inside a Batch,
// when the batch ends) to the preferences' own writer thread, which writes the file whole and in order, so that no
// frame waits for the disk. A value set before a crash is there at the next start once the writer has written it,
// a few milliseconds later; a normal exit waits for the writer. Flags are stored as the
// texts "True" and "False" and read back in any letter case; a stored flag that is neither (a damaged file, a hand
// edit) reads as the caller's default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// Nothing when the key is absent or holds another kind of value.
    static std::optional<std::string> FindString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);

    static int64_t GetInt(std::string_view key, int64_t fallback = 0);
    static std::optional<int64_t> FindInt(std::string_view key);
    static void SetInt(std::string_view key, int64_t value);

    static bool GetFlag(std::string_view key, bool fallback);
    static std::optional<bool> FindFlag(std::string_view key);
    static void SetFlag(std::string_view key, bool value);

    /// While one is alive, writes are kept in memory and saved once, when the last one ends: for handling that
    /// stores many values in a row (a sign-in's answer), which would otherwise write the whole file for each.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

} // namespace hv
