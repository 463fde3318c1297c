/*
 * Fills the guest prompt with the server's offer and starts the conversion the player picks.
 * SetAsset takes the content and an optional title and passes them to FillGuestUserContent, which
 * writes the texts and matches each offered button to a slot by its command. A matched button is
 * shown and wired to the slot's function. The OnClick methods and ActionHandler start conversions
 * directly, without the slot table; for e-mail they call ConvertUserHVSignin, where the table
 * calls ConvertUser.
 */
#include "account/guest/RegisterGuestUser.h"
#include "account/login/SocialLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/StatusDialog.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(RegisterGuestUser);

namespace {

/// The content button kinds the prompt has a place for: the command, the scene button, its caption, the action.
struct Slot {
    const char* command;
    // Pointers to members name a field and not an object, so one constant table serves every
    // prompt; `this->*` picks the field of the prompt at hand.
    Ref<Object> RegisterGuestUser::* button;
    Ref<Label> RegisterGuestUser::* caption;
    // The click handler ignores the result.
    bool (*start)();
};

// Searched from the top by command. A button whose command has no row here is passed over and
// stays as the template has it.
constexpr Slot kSlots[] = {
    {GuestUserContent::LOGIN_FB, &RegisterGuestUser::_FacebookConnect_Btn, &RegisterGuestUser::_FbBtn_Txt,
     &FacebookLoginRequest::ConvertUser},
    {GuestUserContent::LOGIN, &RegisterGuestUser::_EmailRegBtn, &RegisterGuestUser::_EmailRegBtn_Txt,
     &ZentLoginRequest::ConvertUser},
    {GuestUserContent::LOGIN_APL, &RegisterGuestUser::_AppleConnect_Btn, &RegisterGuestUser::_AppleConnect_Txt,
     &AppleLoginRequest::ConvertUser},
    {GuestUserContent::FORCE_ACTIVATE_ACCOUNT, &RegisterGuestUser::_ActivateBtn, &RegisterGuestUser::_Activatetn_Txt,
     &ZentLoginRequest::ActivateUser},
};

// Only the first line is shown. With no list or an empty one, the label keeps the text it had.
template <class T> void FirstLine(const Ref<Label>& label, const std::optional<std::vector<T>>& lines) {
    if (lines && !lines->empty()) AssetParser::SetText(label, lines->front());
}

} // namespace

void RegisterGuestUser::Describe(Class<RegisterGuestUser>& c) {
    c.Field("_FacebookConnect_Btn", &RegisterGuestUser::_FacebookConnect_Btn);
    c.Field("_FbBtn_Txt", &RegisterGuestUser::_FbBtn_Txt);
    c.Field("_EmailRegBtn", &RegisterGuestUser::_EmailRegBtn);
    c.Field("_EmailRegBtn_Txt", &RegisterGuestUser::_EmailRegBtn_Txt);
    c.Field("_AppleConnect_Btn", &RegisterGuestUser::_AppleConnect_Btn);
    c.Field("_AppleConnect_Txt", &RegisterGuestUser::_AppleConnect_Txt);
    c.Field("_ActivateBtn", &RegisterGuestUser::_ActivateBtn);
    c.Field("_Activatetn_Txt", &RegisterGuestUser::_Activatetn_Txt);
    c.Field("lbl_fbChips", &RegisterGuestUser::lbl_fbChips);
    c.Field("_HeadMsg", &RegisterGuestUser::_HeadMsg);
    c.Field("_HeadMsgSub", &RegisterGuestUser::_HeadMsgSub);
    c.Field("_HeadMsgDesc", &RegisterGuestUser::_HeadMsgDesc);
    c.Field("_Desc", &RegisterGuestUser::_Desc);
    c.Field("lbl_Title", &RegisterGuestUser::lbl_Title);
    c.Method("OnClickFBConnect", &RegisterGuestUser::OnClickFBConnect);
    c.Method("OnClickEmailRegister", &RegisterGuestUser::OnClickEmailRegister);
    c.Method("OnClickAppleSignIn", &RegisterGuestUser::OnClickAppleSignIn);
    c.Method("ClosePopup", &RegisterGuestUser::ClosePopup);
}

// Not supported: a caller gets a std::logic_error instead of a cleared prompt.
void RegisterGuestUser::Reset() { throw std::logic_error("the guest prompt cannot be reset"); }

void RegisterGuestUser::SetAsset(Value, const Args& data) {
    // The arguments are the content first and the title second. Without content nothing is
    // changed, not even the title.
    auto content = data.Empty() ? nullptr : data[0].As<GuestUserContent>();
    if (!content) return;
    // Stored before the fill, which reads it. It also outlasts the call, so a later call without a
    // title shows the earlier one again.
    if (auto title = data.At<std::string>(1)) titleText = *title;
    FillGuestUserContent(*content);
}

void RegisterGuestUser::FillGuestUserContent(const GuestUserContent& content) {
    if (!titleText.empty()) SetText(lbl_Title, titleText);
    // The first entry is the heading and the second the line below it: with "Welcome" and "" only
    // the heading is set, and the sub-label keeps its text.
    if (content.HeadMessage && !content.HeadMessage->empty()) {
        SetText(_HeadMsg, content.HeadMessage->at(0));
        if (content.HeadMessage->size() > 1 && !content.HeadMessage->at(1).empty())
            SetText(_HeadMsgSub, content.HeadMessage->at(1));
    }
    FirstLine(_HeadMsgDesc, content.HeadMessageDesc);
    FirstLine(_Desc, content.Descriptions);
    if (content.Chips) SetText(lbl_fbChips, *content.Chips);
    if (!content.Buttons) return;
    for (const auto& entry : *content.Buttons) {
        if (!entry) continue;
        for (const Slot& slot : kSlots) {
            if (entry->Command != slot.command) continue;
            const Ref<Object>& button = this->*slot.button;
            // The command has its slot but this template has no such button, so the search ends
            // and the offer is dropped.
            if (!button) break;
            button->SetActive(true);
            // The handler copies the function pointer alone, so a click depends on neither the
            // slot nor the prompt.
            if (auto control = button->Get<Button>())
                control->onClick.Add(Callback<>::Function([start = slot.start] { start(); }));
            SetText(this->*slot.caption, entry->Text);
            break;
        }
    }
}

void RegisterGuestUser::OnClickFBConnect() { FacebookLoginRequest::ConvertUser(); }
void RegisterGuestUser::OnClickEmailRegister() { ZentLoginRequest::ConvertUserHVSignin(); }
void RegisterGuestUser::OnClickAppleSignIn() { AppleLoginRequest::ConvertUser(); }

// Chooses the action by command text, comparing exactly; a command outside these three has no
// effect.
void RegisterGuestUser::ActionHandler(const std::string& command) {
    if (command == GuestUserContent::FORCE_ACTIVATE_ACCOUNT)
        ZentLoginRequest::ActivateUser();
    else if (command == GuestUserContent::LOGIN)
        ZentLoginRequest::ConvertUserHVSignin();
    else if (command == GuestUserContent::LOGIN_FB)
        FacebookLoginRequest::ConvertUser();
}

} // namespace hv
