#include "account/login/WelcomeBonusPopupHandler.h"
#include "account/records/AutheticationResponse.h"
#include "app/core/GorvikUtils.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "messages/StatusDialog.h"

namespace hv {

HV_COMPONENT(WelcomeBonusPopupHandler);

namespace {

void LoadImage(const Ref<LazyLoader>& loader, Ref<Component> owner, const std::string& url) {
    if (loader && !url.empty()) loader->SetAsset(Value(owner), Args{Value(url)});
}

template <class T> Ref<T> At(const std::vector<Ref<T>>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

} // namespace

void WelcomeBonusPopupHandler::Describe(Class<WelcomeBonusPopupHandler>& c) {
    c.Field("_Names", &WelcomeBonusPopupHandler::_Names);
    c.Field("_Values", &WelcomeBonusPopupHandler::_Values);
    c.Field("_SubTittles", &WelcomeBonusPopupHandler::_SubTittles);
    c.Field("_Title", &WelcomeBonusPopupHandler::_Title);
    c.Field("_UserLevel", &WelcomeBonusPopupHandler::_UserLevel);
    c.Field("_LoyalityName", &WelcomeBonusPopupHandler::_LoyalityName);
    c.Field("_LoyalityCoins", &WelcomeBonusPopupHandler::_LoyalityCoins);
    c.Field("_Description", &WelcomeBonusPopupHandler::_Description);
    c.Field("_LoyalityIcon", &WelcomeBonusPopupHandler::_LoyalityIcon);
    c.Field("_Avathar", &WelcomeBonusPopupHandler::_Avathar);
    c.Method("OnClickCollect", &WelcomeBonusPopupHandler::OnClickCollect);
}

void WelcomeBonusPopupHandler::OnCreated() {
    size_t count = std::max({_Names.size(), _Values.size(), _SubTittles.size(), size_t{1}});
    bonusElements.resize(count);
    for (size_t i = 0; i < count; ++i) {
        UIBonusLabel& element = bonusElements[i];
        element._Name = At(_Names, i);
        element._Value = At(_Values, i);
        element._SubTittle = At(_SubTittles, i);
    }
    UIBonusLabel& first = bonusElements.front();
    first._Title = _Title;
    first._UserLevel = _UserLevel;
    first._LoyalityName = _LoyalityName;
    first._LoyalityCoins = _LoyalityCoins;
    first._Description = _Description;
    first._LoyalityIcon = _LoyalityIcon;
    first._Avathar = _Avathar;
}

void WelcomeBonusPopupHandler::SetAsset(Value opener, const Args& data) {
    for (size_t i = 0; i < data.Size(); ++i) {
        auto answer = data[i].As<AutheticationResponse>();
        if (!answer) continue;
        authResponse = answer;
        Fill(*answer);
    }
    if (auto ref = opener.Get<Ref<Component>>()) target = LoginHandlerRef::Cast(*ref);
}

void WelcomeBonusPopupHandler::Fill(const AutheticationResponse& answer) {
    if (answer.StarterChips) {
        // Offers beyond the template's rows are not shown.
        for (size_t j = 0; j < answer.StarterChips->size() && j < bonusElements.size(); ++j) {
            const StarterChipsList& offer = (*answer.StarterChips)[j];
            const UIBonusLabel& element = bonusElements[j];
            SetText(element._Name, offer.Title.value_or(""));
            SetText(element._Value, GorvikUtils::ConvertWesternFormat(offer.Chits));
            SetText(element._SubTittle, offer.SubTitle.value_or(""));
        }
        return;
    }
    if (!answer.StarterData || bonusElements.empty()) return;
    const StarterData& record = *answer.StarterData;
    const UIBonusLabel& element = bonusElements.front();
    SetText(element._Title, record.Title.value_or(""));
    SetText(element._Name, record.Title.value_or(""));
    SetText(element._Value, GorvikUtils::ConvertWesternFormat(record.Chits));
    SetText(element._SubTittle, record.SubTitle.value_or(""));
    SetText(element._UserLevel, std::to_string(record.UserLevel));
    SetText(element._LoyalityCoins, GorvikUtils::ConvertWesternFormat(record.LoyalityCoins));
    SetText(element._LoyalityName, record.Lylt.value_or(""));
    LoadImage(element._LoyalityIcon, Ref<Component>(this), record.Img.value_or(""));
    if (answer.UserInfo) LoadImage(element._Avathar, Ref<Component>(this), answer.UserInfo->Profile["avatar"].Text());
    if (record.Desc && !record.Desc->empty()) SetText(element._Description, *record.Desc);
}

void WelcomeBonusPopupHandler::OnClickCollect() {
    auto* handler = target.Get();
    if (!handler) {
        LogWarning("account", "/!\\ [WelcomeBonusPopupHandler] Target not found");
        return;
    }
    // The sign-in goes on once: a second tap before the lobby loads does nothing.
    if (mCollected) return;
    mCollected = true;
    StatusDialog::Show();
    handler->LoginResponse(LoginStatus::Success, nullptr, authResponse);
}

} // namespace hv
