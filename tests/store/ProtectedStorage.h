#pragma once
// A test's own protected storage: an owner-only secrets file in a fresh folder, in place of the keyring, for as
// long as the object lives.
#include "app/core/AppPlatform.h"
#include "platform/storage/FileSecretStore.h"
#include "platform/storage/TempFolder.h"

#include <memory>

namespace hv::test {

struct ProtectedStorage {
    ProtectedStorage() : secrets(std::make_unique<FileSecretStore>(*folder / "secrets")) {
        AppPlatform::SetSecrets(secrets.get());
    }
    ~ProtectedStorage() { AppPlatform::SetSecrets(nullptr); }
    ProtectedStorage(const ProtectedStorage&) = delete;
    ProtectedStorage& operator=(const ProtectedStorage&) = delete;

    std::unique_ptr<TempFolder> folder = std::make_unique<TempFolder>();
    std::unique_ptr<FileSecretStore> secrets;
};

} // namespace hv::test
