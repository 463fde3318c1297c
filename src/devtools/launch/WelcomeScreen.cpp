#include "devtools/launch/WelcomeScreen.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace hv {

namespace {
/// Puts a text from a template field into the first label at or below `o`; an empty field keeps the template's.
void SetLabel(Object& o, const LocalText& text) {
    auto label = o.GetInChildren<Label>(true);
    if (!label) return;
    if (!text.key.empty())
        label->SetKey(text.key);
    else if (!text.text.empty())
        label->SetText(text.text);
}
} // namespace

void WelcomeScreen::Describe(Class<WelcomeScreen>& c) {
    c.Field("play", &WelcomeScreen::play);
    c.Field("playText", &WelcomeScreen::playText);
    c.Field("toastTemplate", &WelcomeScreen::toastTemplate);
    c.Field("toastText", &WelcomeScreen::toastText);
    c.Method("OnClickPlay", &WelcomeScreen::OnClickPlay);
}

void WelcomeScreen::OnCreated() {
    if (!play) return;
    play->onClick.Add(Callback<>::Bind(this, &WelcomeScreen::OnClickPlay));
    SetLabel(play->Obj(), playText);
}

void WelcomeScreen::OnClickPlay() {
    if (mToast) DestroyNow(mToast);
    mToast = Engine::Get().GetAssets().Instantiate(toastTemplate, Owner());
    SetLabel(*mToast, toastText);
}

HV_COMPONENT(WelcomeScreen);

} // namespace hv
