#pragma once
// A test of the busy indicator's fades, kept on a root object of its own ("TestStatusDialog") that stays over
// scene changes. Show puts the indicator's default layout under it once and listens to its fader; Hide removes the
// indicator; FadeIn and FadeOut run the fader, and the end of a fade logs its direction and leaves the object on
// after a fade-in, off after a fade-out. The test scene's buttons reach it through TestStatusDialogButtons.
#include "engine/Registry.h"
#include "ui/tweens/IUIFader.h"

namespace hv {

class UIFaderScript;

class TestStatusDialog final : public Component, public IUIFader {
public:
    static constexpr const char* kObjectName = "TestStatusDialog";
    static constexpr int kSortingOrder = 900; // above the scene, below alerts and pages
    static void Describe(Class<TestStatusDialog>& c);

    /// The shared instance, made on first use.
    static Ref<TestStatusDialog> Instance();

    Ref<Object> statusGo;

    void Show();
    void Hide();
    void FadeIn();
    void FadeOut();
    void FadeComplete(bool isFadeOut) override;

private:
    Ref<UIFaderScript> Fader() const;
};

/// The test scene's buttons for the shared instance. Leaving the scene hides the indicator, which would otherwise
/// dim whatever scene comes next.
class TestStatusDialogButtons final : public Component {
public:
    static void Describe(Class<TestStatusDialogButtons>& c);
    void OnDestroyed() override;
    void OnClickShow() { TestStatusDialog::Instance()->Show(); }
    void OnClickHide() { TestStatusDialog::Instance()->Hide(); }
    void OnClickFadeIn() { TestStatusDialog::Instance()->FadeIn(); }
    void OnClickFadeOut() { TestStatusDialog::Instance()->FadeOut(); }
};

} // namespace hv
