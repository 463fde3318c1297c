/*
 * Close, called directly or by the timer, reverses the tweens, then a coroutine waits for them,
 * invokes onClosed and destroys the owner.
 */
#include "engine/widgets/Appear.h"
#include "engine/widgets/Tween.h"

namespace hv {

void Appear::Describe(Class<Appear>& c) {
    c.Field("closeAfter", &Appear::closeAfter);
    c.Field("onClosed", &Appear::onClosed);
    c.Method("Close", &Appear::Close);
}

void Appear::OnEnabled() {
    mClosing = false;
    if (closeAfter > 0) Start(CloseLater(), "close");
}

Task Appear::CloseLater() {
    co_await Seconds(closeAfter);
    Close();
}

void Appear::Close() {
    // A repeated call while closing must not reverse the tweens again.
    if (mClosing) return;
    mClosing = true;
    std::vector<Ref<Tween>> tweens;
    Obj().GetAllInChildren<Tween>(tweens);
    for (auto& t : tweens)
        t->PlayReverse();
    Start(DestroyWhenDone(), "close");
}

Task Appear::DestroyWhenDone() {
    std::vector<Ref<Tween>> tweens;
    Obj().GetAllInChildren<Tween>(tweens);
    // Waiting in turn still lasts until the slowest tween ends; the null test is repeated after
    // each frame.
    for (auto& t : tweens)
        while (t && t->IsPlaying())
            co_await NextFrame();
    onClosed.Invoke();
    Destroy(Owner());
}

HV_COMPONENT(Appear);

} // namespace hv
