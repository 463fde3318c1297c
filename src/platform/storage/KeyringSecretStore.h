#pragma once
// Secrets in the desktop keyring through the Secret Service, one item a name under this application's schema.
// OpenBest() picks the keyring when one answers on the session bus, else the owner-only file in the data folder.
#include "engine/platform/Storage.h"

#include <memory>
#include <string>

namespace hv {

class KeyringSecretStore final : public ISecretStore {
public:
    /// The keyring if a session bus is set and a lookup answers, else a FileSecretStore on `dataFolder`/secrets;
    /// then `whyNot`, when given, says why the keyring was not used.
    static std::unique_ptr<ISecretStore> OpenBest(const std::filesystem::path& dataFolder,
                                                  std::string* whyNot = nullptr);
    /// Null when no keyring answers, and `whyNot`, when given, says why.
    static std::unique_ptr<KeyringSecretStore> TryOpen(std::string* whyNot = nullptr);

    std::optional<std::string> Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view secret) override;
    bool Delete(std::string_view name) override;
    std::string_view Where() const override { return "keyring"; }
};

} // namespace hv
