/*
 * Fills one leaderboard row from a ClassicPlayerRank and answers its two buttons. SetAsset stores
 * playerId and Currentuser and the click methods read them, so the row has to be filled before it
 * is clicked. Empty texts in the data leave their widgets as they were.
 */
#include "slots/tournament/ClassicLeaderBoardItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "media/images/LazyLoader.h"
#include "messages/payloads/events/ClassicPlayerRank.h"
#include "social/ProfileManager.h"

namespace hv {

void ClassicLeaderBoardItemHandler::Describe(Class<ClassicLeaderBoardItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("sprtImg", &ClassicLeaderBoardItemHandler::sprtImg);
    c.Field("lblUserName", &ClassicLeaderBoardItemHandler::lblUserName);
    c.Field("lblChipBalance", &ClassicLeaderBoardItemHandler::lblChipBalance);
    c.Field("lblLevel", &ClassicLeaderBoardItemHandler::lblLevel);
    c.Field("sprtFriend", &ClassicLeaderBoardItemHandler::sprtFriend);
    c.Field("mExecuteTweens", &ClassicLeaderBoardItemHandler::mExecuteTweens);
    c.Field("_LikeIcon", &ClassicLeaderBoardItemHandler::_LikeIcon);
    c.Method("OnClickProfile", &ClassicLeaderBoardItemHandler::OnClickProfile);
    c.Method("OnClickLike", &ClassicLeaderBoardItemHandler::OnClickLike);
}
HV_COMPONENT(ClassicLeaderBoardItemHandler);

void ClassicLeaderBoardItemHandler::SetAsset(Value target, const Args& dataList) {
    // The target serves this test alone: a caller must pass a non-null one even though nothing is
    // written to it.
    if (target.IsNull() || dataList.Size() == 0) return;
    for (const Value& item : dataList) {
        auto row = item.As<ClassicPlayerRank>();
        // Entries of other types are skipped; with several ranks in the list, later ones overwrite
        // earlier ones.
        if (!row) continue;
        playerId = row->userUuid;
        if (!row->balance.empty() && lblChipBalance)
            lblChipBalance->SetText(GorvikUtils::ConvertWesternFormat(row->balance));
        if (!row->lvl.empty() && lblLevel) {
            // A row that moves up a level while it is shown says so.
            const std::string& shown = lblLevel->Text();
            // An empty label means a first fill, which plays nothing. The test is for difference,
            // so "12" to "13" plays and so does "13" to "12". The old text has to be read before
            // SetText replaces it.
            if (!mExecuteTweens.empty() && !shown.empty() && shown != row->lvl)
                for (auto& tween : mExecuteTweens)
                    if (tween) {
                        // Rewound first, so that a tween that has already played runs again from
                        // its start.
                        tween->ResetToBeginning();
                        tween->PlayForward();
                    }
            lblLevel->SetText(row->lvl);
        }
        if (!row->name.empty() && lblUserName) lblUserName->SetText(GorvikUtils::WrapText(row->name, kNameLimit));
        if (!row->imgurl.empty() && sprtImg) sprtImg->SetAsset({}, Args{Value(row->imgurl)});
        if (sprtFriend) sprtFriend->SetActive(row->isFriend);
        // Players cannot like their own row.
        if (_LikeIcon && row->currentuser) _LikeIcon->SetInteractable(false);
        Currentuser = row->currentuser;
    }
}

void ClassicLeaderBoardItemHandler::OnClickProfile() {
    LogInfo("Slots", "Player uuid : {}", playerId);
    if (Currentuser)
        NotYetAvailable("LOBBY_FEATURE_PROFILE");
    else
        ProfileManager::OnClickOtherProfile(playerId);
}

void ClassicLeaderBoardItemHandler::OnClickLike() {
    if (_LikeIcon) _LikeIcon->SetInteractable(false);
    LogInfo("Slots", "OnClickLike : {}", playerId);
}

} // namespace hv
