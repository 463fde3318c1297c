#pragma once
// The base of this folder's pop-ups: when enabled it goes on the current scene manager's pop-up stack, or closes
// itself at once when that scene manager refuses pop-ups; when destroyed it comes off the stack again. The device
// back key goes to OnClickBackListener. It stands in for ZentSceneManager::PopupManager and is REPLACED BY IT when
// that lands.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class MessagesPopup : public Component {
public:
    static void Describe(Class<MessagesPopup>& c);
    /// The back key while this pop-up is on top.
    virtual void OnClickBackListener() {}

    /// Destroys the pop-up at the end of the frame; from now on it counts as gone.
    void Close();
    bool IsClosing() const { return mClosing; }

    void OnEnabled() override;
    void OnDestroyed() override;

private:
    bool mPushed = false;
    bool mClosing = false;
};

} // namespace hv
