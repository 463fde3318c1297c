#pragma once
// The view of an alert: heading, text, an input field for the input types, and either one wide button or a pair.
// SetAsset(alertDialog, [info]) fills it; a button press writes the action's command and values (and the input
// field's text) into the same info, hands it to the info's callback, then closes the alert.
//
// Buttons: one action shows the wide button; two or more show the pair, OK for the first and Cancel for the second
// (further server actions are not shown). OK sends the first action, Cancel the second, or the only one.
// A "toast" closes itself after its timer. An info without a message shows an empty text and an OK button.
#include "app/core/AssetParser.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "net/AlertDialogInfo.h"

namespace hv {

class AlertDialog;

class AlertDialogItem : public AssetParser {
public:
    /// Seconds a closing animation takes when the template asks for one.
    static constexpr double kCloseAnimationSeconds = 1;

    static void Describe(Class<AlertDialogItem>& c);

    void SetAsset(Value target, const Args& data) override;
    void OnClickButtonOk();
    void OnClickButtonCancel();
    void OnBackAction();
    void OnValueChanged(const std::string& text);
    void PopupTurnedOff() override { OnClickButtonCancel(); }
    void DeInit() override;

    void OnCreated() override;

    // Set in the template.
    Ref<Label> _TitleTxt;
    Ref<Label> _MesageTxt;
    Ref<Label> _InputMessageTxt;
    Ref<InputField> _InputLabel;
    Ref<Button> _OkFullButton;
    Ref<Button> _OkButton;
    Ref<Button> _CancelButton;
    Ref<Object> _OkParentGO;
    Ref<Object> _OkCancelParentGO;
    bool isAnimPlayNeed = false;

    const std::shared_ptr<AlertDialogInfo>& Info() const { return mThisAlertDialogInfo; }

private:
    void FillTitle();
    void FillInput();
    void FillMessage();
    void FillButtons();
    void Press(const AlertDialogAction* action);
    size_t ActionCount() const;
    Task EnableButtons();
    Task RemoveAlertBox(int seconds);
    Task CloseAfterAnimation();
    void Close();

    std::shared_ptr<AlertDialogInfo> mThisAlertDialogInfo;
    Ref<AlertDialog> mAlertDiagInstance;
    bool mClosed = false;
};

} // namespace hv
