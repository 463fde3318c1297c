#include "slots/tournament/SlotTournamentWinnersItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "slots/tournament/PlayerRank.h"

namespace hv {

namespace {
void Load(const Ref<LazyLoader>& loader, const std::string& address) {
    if (loader && !address.empty()) loader->SetAsset({}, Args{Value(address)});
}
} // namespace

void SlotTournamentWinnersItemHandler::Describe(Class<SlotTournamentWinnersItemHandler>& c) {
    using H = SlotTournamentWinnersItemHandler;
    c.Extends<AssetParser>();
    c.Field("lblLevel", &H::lblLevel);
    c.Field("lblName", &H::lblName);
    c.Field("lblScore", &H::lblScore);
    c.Field("lblPays", &H::lblPays);
    c.Field("sprtUserAvatar", &H::sprtUserAvatar);
    c.Field("vipImage", &H::vipImage);
    c.Field("avatarOutline", &H::avatarOutline);
    c.Field("firstRankGo", &H::firstRankGo);
    c.Field("secondRankGo", &H::secondRankGo);
    c.Field("thirdRankGo", &H::thirdRankGo);
    c.Field("fourthRankGo", &H::fourthRankGo);
    c.Field("highlightMeGo", &H::highlightMeGo);
    c.Field("userNameLength", &H::userNameLength);
}
HV_COMPONENT(SlotTournamentWinnersItemHandler);

void SlotTournamentWinnersItemHandler::SetAsset(Value, const Args& dataList) {
    auto row = dataList.Empty() ? nullptr : dataList[0].As<PlayerRank>();
    if (!row) return;
    Load(sprtUserAvatar, row->imgurl);
    Load(vipImage, row->vipimg);
    Load(avatarOutline, row->avOutLine);
    if (!row->pays.empty()) SetText(lblPays, row->pays);
    if (!row->score.empty()) SetText(lblScore, row->score);
    if (!row->name.empty()) SetText(lblName, GorvikUtils::WrapText(row->name, userNameLength));
    if (!row->level.empty()) SetText(lblLevel, row->level);
    // A row may be filled again with another winner: every badge is set both ways.
    const Ref<Object>* badges[] = {&firstRankGo, &secondRankGo, &thirdRankGo, &fourthRankGo};
    for (int i = 0; i < 4; ++i)
        if (*badges[i]) (*badges[i])->SetActive(row->rank == std::to_string(i + 1));
    if (highlightMeGo) highlightMeGo->SetActive(row->currentuser);
}

} // namespace hv
