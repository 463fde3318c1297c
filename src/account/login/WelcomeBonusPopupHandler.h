#pragma once
// The welcome pop-up after the first sign-in of a new account: it shows the starter chips the answer announces
// (one entry a row of labels) or the starter record (level, chips, loyalty), and holds the sign-in until the
// player collects. Collecting, or closing, hands the kept answer back to the sign-in scene as a success; the chips
// were credited with the account, so nothing is sent from here.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include <memory>
#include <vector>

namespace hv {

class AutheticationResponse;
class Label;
class LazyLoader;

/// The labels of one offer; any of them may be missing from the template.
struct UIBonusLabel {
    Ref<Label> _UserLevel, _Name, _Value, _Title, _SubTittle, _LoyalityName, _Description, _LoyalityCoins;
    Ref<LazyLoader> _LoyalityIcon, _Avathar;
};

class WelcomeBonusPopupHandler final : public AssetParser {
public:
    static void Describe(Class<WelcomeBonusPopupHandler>& c);

    // One entry of each list per offer the template can show; the record's own labels belong to the first.
    std::vector<Ref<Label>> _Names, _Values, _SubTittles;
    Ref<Label> _Title, _UserLevel, _LoyalityName, _LoyalityCoins, _Description;
    Ref<LazyLoader> _LoyalityIcon, _Avathar;

    std::shared_ptr<AutheticationResponse> authResponse;
    LoginHandlerRef target;
    std::vector<UIBonusLabel> bonusElements;

    void OnCreated() override;
    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void DeInit() override { Destroy(Owner()); }
    void PopupTurnedOff() override { OnClickCollect(); }
    void OnClickCollect();

private:
    void Fill(const AutheticationResponse& answer);
    bool mCollected = false;
};

} // namespace hv
