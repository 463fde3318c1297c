/*
 * Keeps secrets in the desktop keyring through library functions loaded at run time, and falls
 * back to the file store when that is not possible. TryOpen goes from the cheapest check to a real
 * lookup, and makes a store only when all have passed. The store itself holds no state: reading,
 * setting and deleting each make one blocking call with the shared schema and the name as the
 * attribute, and turn an error into nothing or false.
 */
#include "platform/storage/KeyringSecretStore.h"
#include "platform/storage/FileSecretStore.h"
#include "platform/storage/SecretLibrary.h"

#include <cstdlib>

namespace hv {
namespace {

constexpr const char* kNameAttribute = "name";
constexpr const char* kProbeName = "halvern-probe";
constexpr const char* kSecretsFile = "secrets";

// Items are matched by schema and attributes, so changing either would leave stored secrets
// unfound. The entry with a null name ends the attribute list.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "casino.halvern.Secret",
        SECRET_SCHEMA_NONE,
        {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

const SecretLibrary& Secret() { return SecretLibrary::Get(); }

/// Drops a GError; its message may quote the item, so it is never passed on.
bool Succeeded(GError* error) {
    if (!error) return true;
    Secret().g_error_free(error);
    return false;
}

} // namespace

std::unique_ptr<ISecretStore> KeyringSecretStore::OpenBest(const std::filesystem::path& dataFolder,
                                                           std::string* whyNot) {
    if (auto keyring = TryOpen(whyNot)) return keyring;
    return std::make_unique<FileSecretStore>(dataFolder / kSecretsFile);
}

std::unique_ptr<KeyringSecretStore> KeyringSecretStore::TryOpen(std::string* whyNot) {
    auto refuse = [whyNot](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return nullptr;
    };
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return refuse("no session bus"); // without a bus, the library would try to start one
    // Must come before any call through the table, whose pointers are of use only once the library
    // has been opened.
    if (!Secret().Ready()) return refuse("no keyring library: " + Secret().problem);
    GError* error = nullptr;
    // The attributes are a variable argument list of name and value pairs, ended by the last null.
    // An absent probe item is no failure: `found` is null then, but `error` stays null too, and
    // only `error` decides.
    gchar* found = Secret().secret_password_lookup_sync(Schema(), nullptr, &error, kNameAttribute, kProbeName, nullptr);
    Secret().secret_password_free(found);
    if (!Succeeded(error)) return refuse("no keyring answered on the session bus");
    return std::make_unique<KeyringSecretStore>();
}

std::optional<std::string> KeyringSecretStore::Get(std::string_view name) {
    std::string key(name);
    GError* error = nullptr;
    gchar* found =
        Secret().secret_password_lookup_sync(Schema(), nullptr, &error, kNameAttribute, key.c_str(), nullptr);
    // A failed call and a name without an item look the same to the caller.
    if (!Succeeded(error) || !found) return std::nullopt;
    std::string secret(found);
    Secret().secret_password_free(found);
    return secret;
}

bool KeyringSecretStore::Set(std::string_view name, std::string_view secret) {
    // Copies, because a string_view need not end in the zero byte that the C functions rely on.
    // For the same reason neither may contain one.
    std::string key(name), value(secret);
    std::string label = "Halvern " + key;
    GError* error = nullptr;
    Secret().secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                        &error, kNameAttribute, key.c_str(), nullptr);
    return Succeeded(error);
}

bool KeyringSecretStore::Delete(std::string_view name) {
    std::string key(name);
    GError* error = nullptr;
    Secret().secret_password_clear_sync(Schema(), nullptr, &error, kNameAttribute, key.c_str(), nullptr);
    // Only the error counts, so deleting a name that has no item succeeds.
    return Succeeded(error);
}

} // namespace hv
