#pragma once
// The mode-switch scene's managers and the panel that may describe the app being switched to.
#include "app/nav/ZentSceneManager.h"

namespace hv {

/// A panel showing information about the app being switched to; true when it took the list.
class AbstractSwitchAppHandler : public Component {
public:
    virtual bool SetSwitchAppInfo(const Args& appInfoList) = 0;
};

/// Registers with the navigator when created.
class AbstractSwitchGame : public ZentSceneManager {
public:
    static void Describe(Class<AbstractSwitchGame>& c);
    Ref<AbstractSwitchAppHandler> appInfoHandler;

    virtual void Init() = 0;
    void OnCreated() override;
};

} // namespace hv
