/*
 * Turns a click on the toggle into a listener volume. Signed out, the volume is applied directly.
 * Signed in, the click ends in SoundActivity, which stores the flag and applies the volume on
 * success, or puts the toggle back on failure.
 */
#include "media/sound/SoundSettingHandler.h"

#include "app/core/AppPlatform.h"
#include "app/core/PlayerPrefs.h"
#include "engine/platform/Audio.h"
#include "engine/widgets/Toggle.h"
#include "media/sound/SoundManager.h"
#include "net/AlertDialogInfo.h"
#include "net/NetNeighbours.h"

namespace hv {
namespace {
constexpr const char* kSoundKey = "ISSOUND";
} // namespace

void SoundSettingHandler::Describe(Class<SoundSettingHandler>& c) {
    c.Field("_Toggle", &SoundSettingHandler::_Toggle);
    c.Field("lowPitch", &SoundSettingHandler::lowPitch);
    c.Field("highPitch", &SoundSettingHandler::highPitch);
    c.Method("OnClickSoundAcitvity", &SoundSettingHandler::OnClickSoundAcitvity);
}
HV_COMPONENT(SoundSettingHandler);

void SoundSettingHandler::ApplyVolume() {
    // The two "pitch" fields are used as volumes: toggle on picks lowPitch, 0 by default, and off
    // picks highPitch, 1. A missing toggle counts as off.
    if (auto* audio = AppPlatform::Audio()) audio->SetListenerVolume(_Toggle && _Toggle->IsOn() ? lowPitch : highPitch);
}

void SoundSettingHandler::FlipBack() {
    // Set without notifying, so that undoing the choice does not raise another change.
    if (_Toggle) _Toggle->SetIsOnWithoutNotify(!_Toggle->IsOn());
}

void SoundSettingHandler::OnClickSoundAcitvity() {
    // A signed-in player's choice goes to the account first and holds once the server has taken it.
    bool signedIn = !NetNeighbours::Get().zentToken.empty();
    if (signedIn && _Toggle) {
        if (auto& send = NetNeighbours::Get().sendSoundSetting) {
            // The toggle already shows the new choice, and on means silence, so on sends "false".
            // `self` is tested because the component may be gone when the answer comes.
            send(_Toggle->IsOn() ? "false" : "true", [self = Ref<SoundSettingHandler>(this)](const HTTPResponse& r) {
                if (self) self->SoundActivity(r);
            });
            return;
        }
        // With no sender set, a made-up success takes the same path, so the choice is still
        // stored.
        HTTPResponse local;
        local.responseStatus = ResponseStatus::Success;
        SoundActivity(local);
        return;
    }
    ApplyVolume();
}

void SoundSettingHandler::SoundActivity(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) {
        FlipBack();
        // Only a ServerError brings an alert; other failures just flip the toggle back.
        if (response.responseStatus == ResponseStatus::ServerError && NetNeighbours::Get().showAlert)
            if (auto alert = AlertDialogInfo::GetAlertDialogInfo(&response, {}))
                NetNeighbours::Get().showAlert(alert, 0);
        return;
    }
    // The flag means sound on, the reverse of the toggle: toggle on stores false.
    PlayerPrefs::SetFlag(kSoundKey, !(_Toggle && _Toggle->IsOn())); // written directly, no broadcast
    ApplyVolume();
    auto* audio = AppPlatform::Audio();
    if (audio && audio->IsPaused()) SoundManager::instance()->efxSource.Stop();
}

} // namespace hv
