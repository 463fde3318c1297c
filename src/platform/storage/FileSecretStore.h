#pragma once
// Secrets in an owner-only (0600) file of the data folder, for machines where no keyring answers. Every change is
// written at once, atomically. A file that does not decode is set aside as "<file>.damaged", still owner-only.
#include "engine/platform/Storage.h"
#include "platform/storage/KeyValueFile.h"

namespace hv {

class FileSecretStore final : public ISecretStore {
public:
    explicit FileSecretStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view secret) override;
    bool Delete(std::string_view name) override;
    std::string_view Where() const override { return "file"; }

private:
    bool Write();

    std::filesystem::path mFile;
    KeyValueFile::Entries mEntries;
};

} // namespace hv
