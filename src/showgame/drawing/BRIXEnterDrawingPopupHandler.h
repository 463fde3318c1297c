#pragma once
// The entry into a prize drawing, in three panels: the agreements (three toggles, all needed), the e-mail (locked
// to the address the service knows, or typed and checked here), and the entered panel after the service has taken
// it. A taken entry is told to the bus (BRIXStreakInfo), so the header's streak, entries and suitcase follow.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include "showgame/records/PolicyInfo.h"
#include <memory>
#include <string>

namespace hv {

class InputField;
class Label;
class LazyLoader;
class Toggle;

class BRIXEnterDrawingPopupHandler final : public AssetParser {
public:
    static constexpr const char* kInvalidEmail = "SHOW_INVALID_EMAIL"; // "Please enter a valid email address"
    static void Describe(Class<BRIXEnterDrawingPopupHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    void OnToggleChange();
    void OnClickRegisterToWin();
    void OnClickSubmit();
    void ShowErrorMessage(const std::string& text);
    void OnClickClose() { DeInit(); }
    void OnClcikOfflinePrizeRules();
    void OnClcikPrivacyPolicy();
    void OnClickQWLD();

    const std::string& UserEmail() const { return userEmail; }

    Ref<Object> registerToWinGo, enterDrawGo, winEnteredGo;
    Ref<Toggle> toggleAgreeRules, toggleVerifyAge, toggleQwldRules;
    Ref<Object> registerToWinDim, registerToWin, acceptToWin;
    Ref<InputField> inputEmail;
    Ref<Label> _LblError;
    Ref<LazyLoader> winImgUrl;

private:
    void AcceptDrawingListner(const HTTPResponse& response);
    std::string userEmail, mSource, mEpisodeId;
    std::shared_ptr<PolicyInfo> policyInfo;
};

} // namespace hv
