// WriteFileAtomic: write a temporary file, flush it to disk, rename it over the target, flush the folder.
// WriteFileReplacing: the same without the flushes.
#include "engine/platform/Storage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace hv {
namespace {

// Added to the full name, so "a.dat" is written as "a.dat.tmp" beside it; a rename works only
// within one file system. FilePreferences removes leftovers by the same suffix.
constexpr const char* kTempSuffix = ".tmp";

// Owns one descriptor. A copy would close the same number twice, perhaps after it had been given
// to another file.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Get() const { return mFd; }
    // The result matters because some write errors show only at closing. A second call does
    // nothing and returns true, so the destructor may follow an explicit Close().
    bool Close() {
        if (mFd < 0) return true;
        int rc = ::close(mFd);
        mFd = -1;
        return rc == 0;
    }

private:
    int mFd;
};

// Reads errno, so it must run before a clean-up call such as unlink can change it.
bool Fail(std::string& error, const std::string& what, const std::filesystem::path& path) {
    error = what + " " + path.string() + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only a part: if 4 of 10 bytes went out, the next round sends the other
        // 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

/// A rename is only durable once the folder that holds the name is flushed too.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

bool Replace(const std::filesystem::path& target, std::string_view bytes, FileAccess access, std::string& error,
             const std::function<void()>& beforeRename, bool flush) {
    std::filesystem::path temp = target;
    temp += kTempSuffix;
    mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    ::unlink(temp.c_str()); // a stale one from a crash may have other permissions
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode));
    if (fd.Get() < 0) return Fail(error, "cannot create", temp);
    // The contents must be on disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    bool written = WriteAll(fd.Get(), bytes) && (!flush || ::fsync(fd.Get()) == 0);
    // Close() stands first so that it runs even after a failed write.
    if (!fd.Close() || !written) {
        Fail(error, "cannot write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    // At this point the new file is complete and the target still holds the old contents.
    if (beforeRename) beforeRename();
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        Fail(error, "cannot replace", target);
        ::unlink(temp.c_str());
        return false;
    }
    if (flush) SyncFolder(target.parent_path());
    return true;
}

} // namespace

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes, FileAccess access, std::string& error,
                     const std::function<void()>& beforeRename) {
    return Replace(target, bytes, access, error, beforeRename, true);
}

bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes, FileAccess access,
                        std::string& error) {
    // Readers still see either the old file or the new one, but a power cut may lose the contents.
    return Replace(target, bytes, access, error, {}, false);
}

} // namespace hv
