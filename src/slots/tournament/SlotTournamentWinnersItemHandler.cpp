/*
 * Fills one row of a winners list from the PlayerRank that comes first in its data. SetAsset loads
 * the pictures, writes the texts, then picks the badge from the rank, which arrives as text and is
 * compared or converted here.
 */
#include "slots/tournament/SlotTournamentWinnersItemHandler.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include <algorithm>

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
    c.Field("lblRankNumber", &H::lblRankNumber);
    c.Field("levelFormat", &H::levelFormat);
    c.Field("highlightMeGo", &H::highlightMeGo);
    c.Field("userNameLength", &H::userNameLength);
}
HV_COMPONENT(SlotTournamentWinnersItemHandler);

void SlotTournamentWinnersItemHandler::SetAsset(Value, const Args& dataList) {
    // Empty data, or a first item that is no PlayerRank, leaves the row untouched.
    auto row = dataList.Empty() ? nullptr : dataList[0].As<PlayerRank>();
    if (!row) return;
    Load(sprtUserAvatar, row->imgurl);
    Load(vipImage, row->vipimg);
    Load(avatarOutline, row->avOutLine);
    if (!row->pays.empty()) SetText(lblPays, row->pays);
    if (!row->score.empty()) SetText(lblScore, row->score);
    if (!row->name.empty()) SetText(lblName, GorvikUtils::WrapText(row->name, userNameLength));
    if (!row->level.empty())
        SetText(lblLevel,
                levelFormat.empty() ? row->level : Engine::Get().GetTexts().Format(levelFormat, {row->level}));
    // A row may be filled again with another winner: every badge is set both ways. The medals go to the first
    // three; the plain badge with its number to every place after them.
    const Ref<Object>* medals[] = {&firstRankGo, &secondRankGo, &thirdRankGo};
    // Compared as text: rank "2" turns on the second medal and turns off the other two.
    for (int i = 0; i < 3; ++i)
        if (*medals[i]) (*medals[i])->SetActive(row->rank == std::to_string(i + 1));
    // std::stoi throws on text that does not start with a number, so the digits are checked first.
    // The empty test is needed because all_of is true for an empty text.
    const bool numbered =
        !row->rank.empty() && std::ranges::all_of(row->rank, [](char c) { return c >= '0' && c <= '9'; });
    // The length limit keeps std::stoi within the range of int. Rank "3" is not plain, "12" is.
    const bool plain = numbered && row->rank.size() <= 3 && std::stoi(row->rank) > 3;
    // Without a number label the badge cannot tell places apart, so it then shows for rank "4"
    // only; with the label, rank "7" shows it with a 7.
    if (fourthRankGo) fourthRankGo->SetActive(lblRankNumber ? plain : row->rank == "4");
    if (lblRankNumber && plain) lblRankNumber->SetText(row->rank);
    if (highlightMeGo) highlightMeGo->SetActive(row->currentuser);
}

} // namespace hv
