#pragma once
// The social confirmation: a question and up to two option buttons ("reject" or "delete" on the first, "block" on
// the second) that answer the opener with the option's key and close. Closing without a choice answers nothing.
#include "app/core/AssetParser.h"
#include <string>
#include <vector>

namespace hv {

class Button;
class Label;

class ISocialConfirmCallBack {
public:
    virtual ~ISocialConfirmCallBack() = default;
    virtual void OnClickAction(const std::string& itemKey) = 0;
};

class SocialConfirmPopupHandler final : public AssetParser {
public:
    static void Describe(Class<SocialConfirmPopupHandler>& c);

    Ref<Label> blockMessageLbl, lblBtnCommon1, lblBtnCommon2;
    Ref<Object> btnCommon1, btnCommon2;

    /// Target: the opener (an ISocialConfirmCallBack component). Data: [question, [option keys]].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickCommon1() { Answer(mFirstKeys); }
    void OnClickCommon2() { Answer(mSecondKeys); }
    void PopupTurnedOff() override { DeInit(); }

private:
    void Answer(std::vector<std::string> keys);
    Ref<Component> confirmCallBack;
    std::vector<std::string> mFirstKeys, mSecondKeys;
};

} // namespace hv
