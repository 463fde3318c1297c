/*
 * Puts a busy indicator under one shared, persistent object and passes button clicks on to its
 * fader. The indicator has to exist before a fade can run, so Show comes before FadeIn or FadeOut;
 * the fader then reports back through FadeComplete, which sets whether the object stays on.
 */
#include "devtools/screens/TestStatusDialog.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "messages/StatusDialog.h"
#include "ui/tweens/UIFaderScript.h"

namespace hv {

HV_COMPONENT(TestStatusDialog);
HV_COMPONENT(TestStatusDialogButtons);

using Self = TestStatusDialog;

void Self::Describe(Class<Self>& c) {
    c.Method("Show", &Self::Show);
    c.Method("Hide", &Self::Hide);
    c.Method("FadeIn", &Self::FadeIn);
    c.Method("FadeOut", &Self::FadeOut);
}

void TestStatusDialogButtons::Describe(Class<TestStatusDialogButtons>& c) {
    c.Method("OnClickShow", &TestStatusDialogButtons::OnClickShow);
    c.Method("OnClickHide", &TestStatusDialogButtons::OnClickHide);
    c.Method("OnClickFadeIn", &TestStatusDialogButtons::OnClickFadeIn);
    c.Method("OnClickFadeOut", &TestStatusDialogButtons::OnClickFadeOut);
}

// Looks the object up instead of calling Instance(), which would create it just to hide it.
void TestStatusDialogButtons::OnDestroyed() {
    if (auto root = Engine::Get().GetWorld().FindRoot(TestStatusDialog::kObjectName))
        if (auto shared = root->Get<TestStatusDialog>()) shared->Hide();
}

Ref<Self> Self::Instance() {
    auto self = FindOrAddPersistent<Self>(kObjectName);
    if (!self->Owner()->Get<Canvas>()) self->Owner()->Add<Canvas>()->sortingOrder = kSortingOrder;
    return self;
}

Ref<UIFaderScript> Self::Fader() const { return statusGo ? statusGo->GetInChildren<UIFaderScript>(true) : nullptr; }

void Self::Show() {
    if (!statusGo) {
        auto item = StatusDialog::GetStatusDialougeItem(StatusDialougeType::Default);
        // Without a layout the object keeps whatever on or off state it had.
        if (!item || item->_PrefabRef.empty()) return;
        statusGo = Engine::Get().GetAssets().Instantiate(item->_PrefabRef, Owner());
        if (auto fader = Fader()) fader->SetFadeCallback(Ref<Component>(this));
    }
    Owner()->SetActive(true);
}

void Self::Hide() {
    if (statusGo) Destroy(statusGo);
    // Cleared so that the next Show builds a new indicator and registers for its fades again.
    statusGo = nullptr;
    Owner()->SetActive(false);
}

void Self::FadeIn() {
    // A fade runs only on an object that is on.
    Owner()->SetActive(true);
    if (auto fader = Fader()) fader->FadeIn();
}

void Self::FadeOut() {
    if (auto fader = Fader()) fader->FadeOut();
}

// After a fade-out the indicator is kept in statusGo, so a later Show just turns the object back
// on.
void Self::FadeComplete(bool isFadeOut) {
    GorvikUtils::Log(std::string("**** FadeComplete **** ") + (isFadeOut ? "out" : "in"));
    Owner()->SetActive(!isFadeOut);
}

} // namespace hv
