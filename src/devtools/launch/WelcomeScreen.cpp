#include "devtools/launch/WelcomeScreen.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"

namespace hv {

void WelcomeScreen::Describe(Class<WelcomeScreen>& c) {
    c.Field("toastTemplate", &WelcomeScreen::toastTemplate);
    c.Field("toastText", &WelcomeScreen::toastText);
    c.Method("OnClickPlay", &WelcomeScreen::OnClickPlay);
}

void WelcomeScreen::OnClickPlay() {
    if (mToast) DestroyNow(mToast);
    mToast = Engine::Get().GetAssets().Instantiate(toastTemplate, Owner());
    if (auto label = mToast->GetInChildren<Label>()) {
        if (toastText.key.empty())
            label->SetText(toastText.text);
        else
            label->SetKey(toastText.key);
    }
    Start(CloseLater(mToast));
}

Task WelcomeScreen::CloseLater(Ref<Object> toast) {
    co_await Seconds(kToastSeconds);
    Destroy(toast);
}

HV_COMPONENT(WelcomeScreen);

} // namespace hv
