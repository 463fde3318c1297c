/*
 * Keeps the platform services in one function-local record, made on first use, which the accessors
 * read and the setters overwrite. A process reset replaces the whole record, dropping the service
 * pointers without deleting what they point to.
 */
#include "app/core/AppPlatform.h"
#include "app/core/MemoryPreferences.h"
#include "app/core/ProcessStatics.h"
#include <memory>

namespace hv {

namespace {
struct Wiring {
    std::unique_ptr<MemoryPreferences> memory = std::make_unique<MemoryPreferences>();
    IPreferences* preferences = nullptr;
    ISecretStore* secrets = nullptr;
    IAudio* audio = nullptr;
    std::string deviceId;
};
Wiring& Wired() {
    static Wiring wiring;
    return wiring;
}
// Counts every change of the sound service; outside the wiring, so that a reset moves it on rather than back.
uint64_t gAudioChanges = 0;
// Setting a sound service, resetting and setting the same one again moves the count from 0 to 3.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] {
    Wired() = Wiring();
    ++gAudioChanges;
});
} // namespace

IPreferences& AppPlatform::Preferences() {
    auto& w = Wired();
    // A reset destroys the in-memory store, so a reference to it must not be kept across one.
    return w.preferences ? *w.preferences : *w.memory;
}
void AppPlatform::SetPreferences(IPreferences* preferences) { Wired().preferences = preferences; }
ISecretStore* AppPlatform::Secrets() { return Wired().secrets; }
void AppPlatform::SetSecrets(ISecretStore* secrets) { Wired().secrets = secrets; }
IAudio* AppPlatform::Audio() { return Wired().audio; }
void AppPlatform::SetAudio(IAudio* audio) {
    Wired().audio = audio;
    ++gAudioChanges;
}
uint64_t AppPlatform::AudioChanges() { return gAudioChanges; }
const std::string& AppPlatform::DeviceId() { return Wired().deviceId; }
void AppPlatform::SetDeviceId(std::string id) { Wired().deviceId = std::move(id); }

} // namespace hv
