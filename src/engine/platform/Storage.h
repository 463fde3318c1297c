#pragma once
// Where the client keeps things, and how it keeps them safe.
//
// Paths: the data, cache and temp folders, from `--data-dir DIR` or the XDG variables. The data folder holds
//   preferences, secrets and the device id; the cache may be wiped at any time; temp is emptied at start.
// WriteFileAtomic: the one way to replace a file. The bytes go to a temporary file beside the target, which is
//   flushed to disk and then renamed over it, so a kill at any moment leaves either the old or the new file whole.
//   WriteFileReplacing does the same without the flushes, for files that may be lost, such as a cache's.
// FileWriter: those two on a thread of its own, so that a frame never waits for the disk.
// IPreferences: small typed settings (text, int, float). Changes live in memory until Save(); a saved value survives
//   any crash after Save() returned. SaveSoon() writes them off the calling thread instead, each save whole and in
//   the order asked; Save() and closing wait for those on their way. A file that cannot be read back is set aside as
//   "<name>.damaged" and the client starts from defaults. Reading a key as another kind than it was stored gives the
//   fallback.
// ISecretStore: tokens and other secrets, by name. The system keyring when one answers, else an owner-only file in
//   the data folder. A stored secret is read back at once; the file reaches the disk soon after, on a writer of its
//   own, every change in order, and closing waits for it. Secret values never appear in logs or error texts.
// All of these are used on the main thread only (their writers aside).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class Paths {
public:
    /// The folders for `--data-dir DIR` when given (cache and temp inside it), else $XDG_DATA_HOME/halvern and
    /// $XDG_CACHE_HOME/halvern, falling back to ~/.local/share and ~/.cache. Nothing is created yet.
    static Paths Resolve(const std::optional<std::filesystem::path>& dataDir);
    /// Creates the folders (the data folder owner-only) and empties temp. False with a reason when one cannot be made.
    bool Create(std::string& error) const;

    const std::filesystem::path& Data() const { return mData; }
    const std::filesystem::path& Cache() const { return mCache; }
    const std::filesystem::path& Temp() const { return mTemp; }

    /// `folder / relative` when `relative` is a plain relative name that stays inside `folder` (no "..", no absolute
    /// path, no root name); nothing otherwise. Symbolic links are not followed: this guards names, not the disk.
    static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);

private:
    std::filesystem::path mData, mCache, mTemp;
};

/// File permissions for WriteFileAtomic: readable by others, or by the owner only (secrets).
enum class FileAccess { Shared, OwnerOnly };

/// Replaces `target` with `bytes` so that a crash leaves the old or the new content, never a mix. `beforeRename`
/// runs once the temporary file is on disk and before it replaces the target (tests stand a crash there).
/// False with a reason on failure; the target is then unchanged.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes, FileAccess access, std::string& error,
                     const std::function<void()>& beforeRename = {});
/// Replaces `target` as WriteFileAtomic does, but without waiting for the disk: a crash of the process still leaves
/// the old or the new content, one of the machine may leave either, or neither. For what can be made again, such as
/// a cache, where a flush (a tenth of a second or more on a busy disk) would hold the caller for nothing.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes, FileAccess access,
                        std::string& error);

/// Replaces files on a thread of its own, started by the first Write. Files are written in the order they were handed
/// over, each as WriteFileAtomic (flushed) or WriteFileReplacing does. A file handed over again while its earlier bytes
/// still wait drops those and goes to the end of the queue: the disk sees each file's versions in their order, the
/// last one always, and a file written after another that was handed over before it. Closing writes everything that
/// was handed over, then stops the thread.
class FileWriter {
public:
    struct Problem {
        std::filesystem::path target;
        std::string reason;
    };
    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(std::filesystem::path target, std::string bytes, FileAccess access, bool flush);
    /// Whether `target` was handed over and is not written yet (being written counts).
    bool Waiting(const std::filesystem::path& target) const;
    /// Waits until everything handed over is written.
    void Flush();
    /// The writes that failed since the last call, oldest first, without waiting. A failed file that was written
    /// since is left out: its newer version made up for it.
    std::vector<Problem> TakeProblems();

private:
    struct Queue;
    std::unique_ptr<Queue> mQueue;
};

class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual std::string GetText(std::string_view key, std::string_view fallback = "") const = 0;
    virtual int64_t GetInt(std::string_view key, int64_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
    /// Writes the changes since the last save, if any. False when the disk refused; the values stay in memory.
    virtual bool Save() = 0;
    /// Hands the changes to a writer of its own, which saves them as Save() does while the caller goes on: a save
    /// then never holds a frame for the disk. False when an earlier such save failed; what it held is written again
    /// with these.
    virtual bool SaveSoon() { return Save(); }
};

class ISecretStore {
public:
    virtual ~ISecretStore() = default;
    virtual std::optional<std::string> Get(std::string_view name) = 0;
    /// Kept at once: the next Get gives it. A store that writes behind (the file) hands the change to its writer and
    /// answers false when an earlier change has not reached the disk and nothing since made up for it; the secret is
    /// still kept for this run, and goes to the disk with the next write. The keyring answers for this change.
    virtual bool Set(std::string_view name, std::string_view secret) = 0;
    /// As Set, for taking a secret away.
    virtual bool Delete(std::string_view name) = 0;
    /// Waits until every change is where it lasts. False with the reason (naming no secret) when one could not be.
    virtual bool Flush(std::string& /*reason*/) { return true; }
    /// "keyring" or "file", for the log.
    virtual std::string_view Where() const = 0;
};

} // namespace hv
