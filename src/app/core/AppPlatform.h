#pragma once
// The platform services the client's framework reads outside the engine: stored preferences, protected storage,
// sound and the device's identity. start-up wires the real ones; until then (and in tests) preferences live in memory
// and the other services are absent, which every caller accepts.
#include <cstdint>
#include <string>

namespace hv {

class IPreferences;
class ISecretStore;
class IAudio;

class AppPlatform {
public:
    static IPreferences& Preferences();
    /// Not owned; must outlive its use. Null returns to the in-memory store.
    static void SetPreferences(IPreferences* preferences);
    static ISecretStore* Secrets();
    static void SetSecrets(ISecretStore* secrets);
    static IAudio* Audio();
    static void SetAudio(IAudio* audio);
    /// Moves on whenever the sound service is set or reset: what was loaded through one service (its clip ids) is
    /// not the next one's, even if the next lives at the same address.
    static uint64_t AudioChanges();
    /// The platform's unique identifier of this device; empty until start-up sets it.
    static const std::string& DeviceId();
    static void SetDeviceId(std::string id);
};

} // namespace hv
