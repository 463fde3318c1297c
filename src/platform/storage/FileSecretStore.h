#pragma once
// Secrets in an owner-only (0600) file of the data folder, for machines where no keyring answers. The secrets are
// served from memory; every change hands the whole file to a writer thread of the store's own, which replaces it
// atomically and flushes it, in the order the changes were made (a newer file waiting takes the place of an older
// one). So no frame waits for the disk, a change is on disk a moment later, and closing writes what is left. A file
// that does not decode is set aside as "<file>.damaged", still owner-only.
#include "engine/platform/Storage.h"
#include "platform/storage/KeyValueFile.h"

namespace hv {

class FileSecretStore final : public ISecretStore {
public:
    explicit FileSecretStore(std::filesystem::path file);
    FileSecretStore(const FileSecretStore&) = delete;
    FileSecretStore& operator=(const FileSecretStore&) = delete;

    std::optional<std::string> Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view secret) override;
    bool Delete(std::string_view name) override;
    /// Waits for the writer. When its last write of the file failed, writes the file once more on this thread; false
    /// with the reason (the file's name and the system's error) when that fails too.
    bool Flush(std::string& reason) override;
    std::string_view Where() const override { return "file"; }

private:
    /// Hands the file to the writer. False when a write of it failed and none has succeeded since.
    bool Write();
    /// Takes the writer's news: a failure is kept until a later write is known to have made up for it.
    void Check();

    std::filesystem::path mFile;
    KeyValueFile::Entries mEntries;
    std::string mProblem; // of the last failed write not made up for yet; names the file only
    bool mHandedOverSinceProblem = false;
    FileWriter mWriter; // last: it goes first, writing what it holds
};

} // namespace hv
