#pragma once
// The card of a player's earlier account (level, chips, loyalty) shown before the code view when an answer that
// sends a code carries it. Its OK button opens the code view.
#include "account/records/MigrateUserInfo.h"
#include "app/core/AssetParser.h"

namespace hv {

class Label;
class LazyLoader;

class MigrateUserInfoAssetParser final : public AssetParser {
public:
    static void Describe(Class<MigrateUserInfoAssetParser>& c);

    /// Instantiates the card template under `parent` and fills it; also stores the migrated level.
    static void Open(const std::string& templateName, Ref<Object> parent, Ref<Component> target,
                     const std::shared_ptr<MigrateUserInfo>& info);

    Ref<Label> _Message, _Level, _Chips, _Loyality;
    Ref<LazyLoader> _LoyalityIcon;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void PopupTurnedOff() override { OnClickOk(); }
    void OnClickOk();
};

} // namespace hv
