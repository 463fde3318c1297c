/*
 * Fills a pop-up from a JSON notification and carries out the command of the button pressed.
 * SetAsset keeps the detail block in mDetail, and a later click looks its action up there by
 * position, so the order of _Buttons must match the order of the "btn" list. Both a closing
 * command and PopupTurnedOff end in OnClickDefaultCloseButton.
 */
#include "messages/SessionAlertHandler.h"

#include "engine/Log.h"
#include "messages/MessagesNeighbours.h"

namespace hv {

namespace {

constexpr const char* kChannel = "Messages";
constexpr const char* kLoadUrl = "LOAD_URL";

/// The detail block of a notification given whole, or the block itself.
Json DetailOf(const Json& node) {
    if (node["notif"].Has("detail")) return node["notif"]["detail"];
    if (node.Has("detail")) return node["detail"];
    return node;
}

std::vector<std::string> Lines(const Json& list) {
    std::vector<std::string> lines;
    // Takes a list or a single value: ["a", "b"] gives two lines, "a" gives one, an absent node
    // none.
    if (list.IsArray())
        for (auto& line : list.Elements())
            lines.push_back(line.Text());
    else if (list.IsPresent())
        lines.push_back(list.Text());
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // A line break is added once there is text before it, so leading empty lines vanish, while
    // "a", "", "b" keeps its blank line.
    for (auto& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

void SessionAlertHandler::Describe(Class<SessionAlertHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Title", &SessionAlertHandler::_Title);
    c.Field("_Message", &SessionAlertHandler::_Message);
    c.Field("_Buttons", &SessionAlertHandler::_Buttons);
    c.Method("OnClickDefaultCloseButton", &SessionAlertHandler::OnClickDefaultCloseButton);
}
HV_COMPONENT(SessionAlertHandler);

void SessionAlertHandler::OnCreated() {
    using Click = void (SessionAlertHandler::*)();
    // The bound functions take no index, so each button position needs its own; buttons past the
    // second get no handler here.
    const Click clicks[] = {&SessionAlertHandler::OnClickFirst, &SessionAlertHandler::OnClickSecond};
    for (size_t i = 0; i < _Buttons.size() && i < std::size(clicks); ++i)
        if (_Buttons[i]) _Buttons[i]->onClick.Set(Callback<>::Bind(this, clicks[i]));
}

void SessionAlertHandler::SetAsset(Value, const Args& data) {
    auto node = data.First<Json>();
    if (!node) return;
    mDetail = DetailOf(*node);
    FillTitle(Lines(mDetail["title"]));
    auto content = mDetail["cont"][0];
    if (_Message) _Message->SetText(Joined(Lines(content["msg"])));
    auto buttons = content["btn"].Elements();
    for (size_t i = 0; i < _Buttons.size(); ++i) {
        if (!_Buttons[i]) continue;
        // With two widgets and one "btn" entry, the first is shown and the second hidden; entries
        // beyond the widgets are ignored.
        bool shown = i < buttons.size();
        _Buttons[i]->Owner()->SetActive(shown);
        if (!shown) continue;
        if (auto caption = _Buttons[i]->Owner()->GetInChildren<Label>(true)) caption->SetText(buttons[i]["txt"].Text());
    }
    FillContent(data);
}

void SessionAlertHandler::FillTitle(const std::vector<std::string>& titleList) {
    // Stops at the shorter list, so labels without a line of their own keep their text.
    for (size_t i = 0; i < _Title.size() && i < titleList.size(); ++i)
        if (_Title[i]) _Title[i]->SetText(titleList[i]);
}

Json SessionAlertHandler::Action(int contentPosition, int actionPosition) const {
    return mDetail["cont"][static_cast<size_t>(contentPosition)]["btn"][static_cast<size_t>(actionPosition)];
}

void SessionAlertHandler::OnClickActionButton(int contentPosition, int actionPosition, const std::string& buttonType) {
    if (mClosed || HandleAction(contentPosition, actionPosition, buttonType)) return;
    auto action = Action(contentPosition, actionPosition);
    auto command = action["cmd"].Text();
    LogInfo(kChannel, "[Session Alert] command: {}", command);
    // Opening a link leaves the pop-up on screen.
    if (command != kLoadUrl) {
        OnClickDefaultCloseButton();
        return;
    }
    auto url = action["acont"]["url"].Text();
    if (auto& open = MessagesNeighbours::Get().openUrl; open && !url.empty()) open(url);
}

void SessionAlertHandler::OnClickDefaultCloseButton() {
    if (mClosed) return;
    // Set before Destroy, so a second click or a PopupTurnedOff arriving afterwards does not
    // destroy the owner again.
    mClosed = true;
    Destroy(Owner());
}

} // namespace hv
