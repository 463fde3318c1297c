#pragma once
// The session-alert notification pop-up: a title, the first content block's text and up to two of its buttons,
// and nothing of its own beyond that. A button's command is handled the shared way for notification pop-ups:
// "LOAD_URL" opens the action content's "url" outside the app, "CLOSE" and anything else close the pop-up.
//
// It takes the notification as JSON: the message ({"notif": {"detail": ..}}), or its detail
//   {"title": ["Heading"], "cont": [{"msg": ["line"], "btn": [{"txt": "OK", "typ": "BTN", "cmd": "CLOSE",
//    "acont": {"url": ".."}}]}]}
// The filling and the default action are here UNTIL THE NOTIFICATION POP-UP BASE LANDS; then this class derives
// from it, keeps FillContent (adds nothing) and HandleAction (answers false), and the rest goes to the base.
#include "app/core/AssetParser.h"
#include "base/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include <string>
#include <vector>

namespace hv {

class SessionAlertHandler : public AssetParser {
public:
    static void Describe(Class<SessionAlertHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    /// The subclass hooks of the notification pop-ups: nothing to add, nothing handled.
    void FillContent(const Args&) {}
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) { return false; }
    void FillTitle(const std::vector<std::string>& titleList);
    void OnClickActionButton(int contentPosition, int actionPosition, const std::string& buttonType);
    void OnClickDefaultCloseButton();
    void PopupTurnedOff() override { OnClickDefaultCloseButton(); }
    void DeInit() override {}
    void OnCreated() override;

    // Set in the template.
    std::vector<Ref<Label>> _Title;
    Ref<Label> _Message;
    std::vector<Ref<Button>> _Buttons;

private:
    void OnClickFirst() { OnClickActionButton(0, 0, "BTN"); }
    void OnClickSecond() { OnClickActionButton(0, 1, "BTN"); }
    Json Action(int contentPosition, int actionPosition) const;
    Json mDetail;
    bool mClosed = false;
};

} // namespace hv
