#include "slots/tournament/GlobalLeaderboardItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "base/Decimal.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "slots/tournament/GlobalLeaderboardData.h"

namespace hv {

void GlobalLeaderboardItemHandler::Describe(Class<GlobalLeaderboardItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_UserName", &GlobalLeaderboardItemHandler::_UserName);
    c.Field("_UserRank", &GlobalLeaderboardItemHandler::_UserRank);
    c.Field("_TotalChips", &GlobalLeaderboardItemHandler::_TotalChips);
    c.Field("_GlobalLeaderImage", &GlobalLeaderboardItemHandler::_GlobalLeaderImage);
    c.Field("_lblLevel", &GlobalLeaderboardItemHandler::_lblLevel);
    c.Field("isAddPrefixForRank", &GlobalLeaderboardItemHandler::isAddPrefixForRank);
    c.Field("usernameLength", &GlobalLeaderboardItemHandler::usernameLength);
    c.Field("enableCodeElipsis", &GlobalLeaderboardItemHandler::enableCodeElipsis);
    c.Field("_ItemBg", &GlobalLeaderboardItemHandler::_ItemBg);
    c.Field("isEvenBg", &GlobalLeaderboardItemHandler::isEvenBg);
    c.Field("isOddBg", &GlobalLeaderboardItemHandler::isOddBg);
}
HV_COMPONENT(GlobalLeaderboardItemHandler);

void GlobalLeaderboardItemHandler::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        auto row = item.As<GlobalLeaderboardData>();
        if (!row) continue;
        glbData = row;
        if (_UserName)
            _UserName->SetText(enableCodeElipsis ? GorvikUtils::WrapText(row->userName, usernameLength)
                                                 : row->userName);
        if (_UserRank) _UserRank->SetText(isAddPrefixForRank ? "#" + row->userRank : row->userRank);
        if (_TotalChips) {
            auto chips = Decimal::Parse(row->userChips);
            _TotalChips->SetText(chips ? GorvikUtils::ConvertWesternFormat(*chips) : std::string());
        }
        if (_GlobalLeaderImage && !row->imageUrl.empty()) _GlobalLeaderImage->SetAsset({}, Args{Value(row->imageUrl)});
        if (_lblLevel) _lblLevel->SetText(row->level);
        if (!row->userID.empty()) playerId = row->userID;
        // Rows alternate their background by their place in the page.
        const std::string& sprite = row->index % 2 == 1 ? isEvenBg : isOddBg;
        if (_ItemBg) {
            if (!sprite.empty()) _ItemBg->SetSprite(sprite);
            _ItemBg->SetColor(_ItemBg->color.WithAlpha(sprite.empty() ? 0 : 1));
        }
    }
}

} // namespace hv
