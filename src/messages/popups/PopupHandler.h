#pragma once
// A pop-up that dims the scene's particle effects while it is shown: they go off when it is enabled on the scene's
// pop-up stack and come back when it is disabled or goes. The back key does not close it.
#include "app/nav/ZentSceneManager.h"

namespace hv {

class PopupHandler final : public ZentSceneManager::PopupManager {
public:
    static void Describe(Class<PopupHandler>& c);
    void OnClickBackListener() override {}

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void Particles(bool on);
};

} // namespace hv
