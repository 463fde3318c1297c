/*
 * Opens and fills the card that shows a player's earlier account. Open instantiates the template,
 * passes the record to the parser it finds there through SetAsset, and stores the level in
 * UserProperty. Confirming the card or turning the pop-up off loads the age form and destroys the
 * card.
 */
#include "account/login/MigrateUserInfoAssetParser.h"
#include "account/login/LoginViews.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(MigrateUserInfoAssetParser);

void MigrateUserInfoAssetParser::Describe(Class<MigrateUserInfoAssetParser>& c) {
    c.Field("_Message", &MigrateUserInfoAssetParser::_Message);
    c.Field("_Level", &MigrateUserInfoAssetParser::_Level);
    c.Field("_Chips", &MigrateUserInfoAssetParser::_Chips);
    c.Field("_Loyality", &MigrateUserInfoAssetParser::_Loyality);
    c.Field("_LoyalityIcon", &MigrateUserInfoAssetParser::_LoyalityIcon);
    c.Method("OnClickOk", &MigrateUserInfoAssetParser::OnClickOk);
}

// The record must not be null, since its level is read at the end. A template without this parser
// still appears, unfilled, and the level is stored all the same.
void MigrateUserInfoAssetParser::Open(const std::string& templateName, Ref<Object> parent, Ref<Component> target,
                                      const std::shared_ptr<MigrateUserInfo>& info) {
    Ref<Object> card = Engine::Get().GetAssets().Instantiate(templateName, parent);
    if (auto parser = card->GetInChildren<MigrateUserInfoAssetParser>(true))
        parser->SetAsset(Value(target), Args{Value(info)});
    UserProperty::MigrateUserLevel(info->UserLevel());
}

void MigrateUserInfoAssetParser::Reset() { throw std::logic_error("the migrated-account card cannot be reset"); }

void MigrateUserInfoAssetParser::SetAsset(Value, const Args& data) {
    for (size_t i = 0; i < data.Size(); ++i) {
        auto info = data[i].As<MigrateUserInfo>();
        // Arguments of another type are skipped; with several records, the later ones overwrite
        // the labels.
        if (!info) continue;
        // An empty title keeps the text the template came with, and an empty image likewise leaves
        // the icon alone.
        if (!info->Title().empty()) SetText(_Message, info->Title());
        SetText(_Level, info->UserLevel());
        SetText(_Chips, GorvikUtils::ConvertWesternFormat(info->UserChips()));
        SetText(_Loyality, info->Lylt());
        if (_LoyalityIcon && !info->Img().empty())
            _LoyalityIcon->SetAsset(Value(Ref<Component>(this)), Args{Value(info->Img())});
    }
}

void MigrateUserInfoAssetParser::OnClickOk() {
    loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
    Destroy(Owner());
}

} // namespace hv
