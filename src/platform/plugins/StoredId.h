#pragma once
// A random identifier kept in a file of the data folder, so that it stays the same across runs: 32 hex digits.
// A missing or unreadable file gets a new one. The new one is known at once and written on a thread of its own,
// flushed to the disk there, so that a first start does not wait for the disk; the destructor waits for that write.
// If it cannot be written, the id lasts for this run only.
#include <filesystem>
#include <string>
#include <thread>

namespace hv {

class StoredId {
public:
    static constexpr size_t kDigits = 32;
    explicit StoredId(std::filesystem::path file);
    ~StoredId() = default; // joins the writer
    StoredId(const StoredId&) = delete;
    StoredId& operator=(const StoredId&) = delete;

    /// The id: read from the file at the first call, or made then when the file holds none; the same afterwards.
    const std::string& Get();

    static std::string Random();
    static bool IsValid(std::string_view id);

private:
    std::filesystem::path mFile;
    std::string mId;
    std::jthread mWriter;
};

} // namespace hv
