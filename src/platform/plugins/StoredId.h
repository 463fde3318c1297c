#pragma once
// A random identifier kept in a file of the data folder, so that it stays the same across runs: 32 hex digits.
// A missing or unreadable file gets a new one. The new one is known at once and handed to a file writer, which
// flushes it to the disk on its own thread, so that a first start does not wait for the disk; the destructor waits
// for that write.
// If it cannot be written, the id lasts for this run only, and Problem() says why.
#include "engine/platform/Storage.h"

#include <filesystem>
#include <optional>
#include <string>

namespace hv {

class StoredId {
public:
    static constexpr size_t kDigits = 32;
    explicit StoredId(std::filesystem::path file);
    ~StoredId() = default; // the writer finishes its write
    StoredId(const StoredId&) = delete;
    StoredId& operator=(const StoredId&) = delete;

    /// The id: read from the file at the first call, or made then when the file holds none; the same afterwards.
    const std::string& Get();
    /// Why the id made by Get() could not be kept on disk, once its write is done: empty when it was written, or
    /// when the id was read from the file.
    std::string Problem();

    static std::string Random();
    static bool IsValid(std::string_view id);

private:
    std::filesystem::path mFile;
    std::string mId, mProblem;
    std::optional<FileWriter> mWriter; // made for a new id only
};

} // namespace hv
