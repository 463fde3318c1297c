/*
 * Fills an alert's view from its AlertDialogInfo and reports the pressed button through the
 * alert's callback. SetAsset stores the dialog and the info, fills the texts and starts
 * EnableButtons, which picks the button row at the end of the frame. A click runs Press, which
 * copies the chosen action into the shared info and calls back, and then DeInit, which closes the
 * view once. Closing ends in the dialog's DestroyAlert, so the queue moves on from there.
 */
#include "messages/AlertDialogItem.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "messages/AlertDialog.h"

namespace hv {

namespace {

constexpr const char* kChannel = "Messages";
constexpr const char* kHeaderKey = "ALERT_DIAG_HEADER";

void SetCaption(const Ref<Button>& button, const std::string& caption) {
    if (!button) return;
    if (auto label = button->Owner()->GetInChildren<Label>(true)) label->SetText(caption);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T> void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->Owner()->SetActive(shown);
}

std::string OrDefault(const std::string& text, const std::string& fallback) { return text.empty() ? fallback : text; }

} // namespace

void AlertDialogItem::Describe(Class<AlertDialogItem>& c) {
    c.Extends<AssetParser>();
    c.Field("_TitleTxt", &AlertDialogItem::_TitleTxt);
    c.Field("_MesageTxt", &AlertDialogItem::_MesageTxt);
    c.Field("_InputMessageTxt", &AlertDialogItem::_InputMessageTxt);
    c.Field("_InputLabel", &AlertDialogItem::_InputLabel);
    c.Field("_OkFullButton", &AlertDialogItem::_OkFullButton);
    c.Field("_OkButton", &AlertDialogItem::_OkButton);
    c.Field("_CancelButton", &AlertDialogItem::_CancelButton);
    c.Field("_OkParentGO", &AlertDialogItem::_OkParentGO);
    c.Field("_OkCancelParentGO", &AlertDialogItem::_OkCancelParentGO);
    c.Field("isAnimPlayNeed", &AlertDialogItem::isAnimPlayNeed);
    c.Method("OnClickButtonOk", &AlertDialogItem::OnClickButtonOk);
    c.Method("OnClickButtonCancel", &AlertDialogItem::OnClickButtonCancel);
    c.Method("OnBackAction", &AlertDialogItem::OnBackAction);
    c.Method("OnValueChanged", &AlertDialogItem::OnValueChanged);
}
HV_COMPONENT(AlertDialogItem);

void AlertDialogItem::OnCreated() {
    // The buttons are included templates, so their clicks are bound here; Set replaces, so a refill adds nothing.
    if (_OkFullButton) _OkFullButton->onClick.Set(Callback<>::Bind(this, &AlertDialogItem::OnClickButtonOk));
    if (_OkButton) _OkButton->onClick.Set(Callback<>::Bind(this, &AlertDialogItem::OnClickButtonOk));
    if (_CancelButton) _CancelButton->onClick.Set(Callback<>::Bind(this, &AlertDialogItem::OnClickButtonCancel));
    if (_InputLabel)
        _InputLabel->onValueChanged.Set(Callback<std::string>::Bind(this, &AlertDialogItem::OnValueChanged));
}

void AlertDialogItem::SetAsset(Value target, const Args& data) {
    // Target and data are each taken only when they fit, so a later call without an info fills the
    // view again from the one already held.
    if (auto dialog = target.Get<Ref<AlertDialog>>()) mAlertDiagInstance = *dialog;
    if (data.Size() == 1)
        if (auto info = data[0].As<AlertDialogInfo>()) mThisAlertDialogInfo = info;
    auto& info = mThisAlertDialogInfo;
    if (!info) return;
    // The fill steps below read the message without a check, so an info without one gets an empty
    // message with a single OK button. The info is shared, so its creator sees this message too.
    if (!info->message) {
        info->message = std::make_shared<AlertMessage>();
        info->message->Actions.emplace_back(AlertButton::OK(), AlertButtonCommand::NONE);
    }
    info->instanceId = static_cast<int>(Obj().InstanceId());
    FillTitle();
    FillInput();
    // For a TOAST, FillInput has already filled the message and started the countdown.
    if (info->type != AlertMessageType::TOAST) FillMessage();
    FillButtons();
    Start(EnableButtons(), "EnableButtons");
}

void AlertDialogItem::FillTitle() {
    // An empty title falls back to the localised header text; either one is shown in capitals.
    auto title = OrDefault(mThisAlertDialogInfo->message->Title, Engine::Get().GetTexts().Get(kHeaderKey));
    SetText(_TitleTxt, Cased(title, LabelCasing::Upper));
}

void AlertDialogItem::FillInput() {
    auto& type = mThisAlertDialogInfo->type;
    bool password = type == AlertMessageType::PASSWORD;
    // Only these three types show the input field. For the others it is hidden and its content
    // type stays as it was.
    bool input = password || type == AlertMessageType::INPUT || type == AlertMessageType::EMAIL;
    SetShown(_InputLabel, input);
    if (_InputLabel && input)
        _InputLabel->contentType = password                          ? ContentType::Password
                                   : type == AlertMessageType::EMAIL ? ContentType::Email
                                                                     : ContentType::Standard;
    if (type != AlertMessageType::TOAST) return;
    FillMessage();
    Start(RemoveAlertBox(mThisAlertDialogInfo->timer), "RemoveAlertBox");
}

void AlertDialogItem::FillMessage() {
    SetShown(_InputMessageTxt, false);
    SetShown(_MesageTxt, true);
    if (_MesageTxt) _MesageTxt->SetText(mThisAlertDialogInfo->message->Value);
}

size_t AlertDialogItem::ActionCount() const {
    // Counts 0 when the info or its message is missing, so callers can ask before anything was
    // set.
    return mThisAlertDialogInfo && mThisAlertDialogInfo->message ? mThisAlertDialogInfo->message->Actions.size() : 0;
}

void AlertDialogItem::FillButtons() {
    auto& actions = mThisAlertDialogInfo->message->Actions;
    // Only the first two actions get a button: with three, the third has no caption and cannot be
    // pressed. An empty caption becomes the standard OK or CANCEL text.
    if (actions.size() >= 2) {
        SetCaption(_OkButton, OrDefault(actions[0].Button, AlertButton::OK()));
        SetCaption(_CancelButton, OrDefault(actions[1].Button, AlertButton::CANCEL()));
    } else if (actions.size() == 1) {
        SetCaption(_OkFullButton, OrDefault(actions[0].Button, AlertButton::OK()));
    }
}

Task AlertDialogItem::EnableButtons() {
    co_await EndOfFrame();
    // The count is read after the wait, so it reflects the info held by then. One action shows the
    // full-width row and hides the pair, two or more do the reverse, and none leaves both rows as
    // the template has them.
    size_t count = ActionCount();
    if (count == 0) co_return;
    SetShown(_OkParentGO, count == 1);
    SetShown(_OkCancelParentGO, count >= 2);
}

Task AlertDialogItem::RemoveAlertBox(int seconds) {
    // A timer of 3 closes after three waits of one second; zero or less closes without waiting.
    // This way out skips Press, so the callback does not run, and if a button came first DeInit
    // does nothing.
    while (seconds > 0) {
        co_await Seconds(1);
        --seconds;
    }
    DeInit();
}

void AlertDialogItem::Press(const AlertDialogAction* action) {
    // The local copy keeps the info alive through the callback, whatever happens to this view
    // meanwhile.
    auto info = mThisAlertDialogInfo;
    if (!info) return;
    // Without an action, the command and values already in the info are reported unchanged.
    if (action) {
        info->command = action->Command;
        info->Values = action->Values;
        // A button's own content is what its command reads (a page address, a draw's id), as on other pop-ups.
        if (action->Content.IsPresent()) info->data = action->Content;
    }
    LogInfo(kChannel, "[Alert Dialouge] command: {}", info->command);
    if (info->actionCB) {
        // The typed text is read just before the callback, which finds it in the info together
        // with the command.
        if (_InputLabel) info->inputText = _InputLabel->Text();
        info->actionCB(info);
    }
}

void AlertDialogItem::OnClickButtonOk() {
    // The flag is tested before Press, so a second tap during the closing delay cannot run the
    // callback again.
    if (mClosed) return;
    auto count = ActionCount();
    Press(count >= 1 ? &mThisAlertDialogInfo->message->Actions[0] : nullptr);
    DeInit();
}

void AlertDialogItem::OnClickButtonCancel() {
    if (mClosed) return;
    auto count = ActionCount();
    auto& actions = mThisAlertDialogInfo->message->Actions;
    // A sole action answers for cancel as well; with two or more it is the second, and with none
    // Press gets null.
    Press(count == 1 ? &actions[0] : count >= 2 ? &actions[1] : nullptr);
    DeInit();
}

void AlertDialogItem::OnBackAction() {
    if (!mThisAlertDialogInfo || !mThisAlertDialogInfo->message) return;
    // The list is copied because the callback run inside the loop could change the message. After
    // the first match mClosed is set, so further matches do nothing.
    auto actions = mThisAlertDialogInfo->message->Actions;
    for (auto& action : actions)
        if (action.Command == AlertButtonCommand::CANCEL) OnClickButtonCancel();
}

void AlertDialogItem::OnValueChanged(const std::string&) {
    // The input check stays off: no alert asks for one.
}

void AlertDialogItem::DeInit() {
    if (mClosed) return;
    // Set before the delay starts, so that clicks and the countdown are ignored while the closing
    // animation plays.
    mClosed = true;
    if (isAnimPlayNeed) {
        Start(CloseAfterAnimation());
        return;
    }
    Close();
}

Task AlertDialogItem::CloseAfterAnimation() {
    co_await Seconds(kCloseAnimationSeconds);
    Close();
}

void AlertDialogItem::Close() {
    // With a dialog, closing must go through DestroyAlert, which also shows the next waiting
    // alert. A view filled without one just destroys its own object.
    if (mAlertDiagInstance) {
        mAlertDiagInstance->DestroyAlert();
        return;
    }
    Destroy(Owner());
}

} // namespace hv
