#pragma once
// The version-update pop-up: the alert's title, text and one or two buttons. A button closes the pop-up and hands
// the alert, with the button's command and values, to the alert's callback (the splash decides what follows).
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class AlertDialogInfo;
class Label;

class VersionUpdatePopup final : public AssetParser {
public:
    static void Describe(Class<VersionUpdatePopup>& c);

    Ref<Label> _Title, _Message, _FirstText, _SecondText;
    Ref<Object> _SecondButton;

    void SetAsset(Value target, const Args& data) override;
    void OnClickFirst() { Choose(0); }
    void OnClickSecond() { Choose(1); }

private:
    void Choose(size_t button);
    std::shared_ptr<AlertDialogInfo> mAlert;
};

} // namespace hv
