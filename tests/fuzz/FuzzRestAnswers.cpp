// Answers of the REST services, through every record parser that reads them: sign-in and version check, alerts
// and errors, the lobby, the reel machines, the bonus and the balance.
#include "account/records/AutheticationResponse.h"
#include "account/records/SessionInfo.h"
#include "account/records/UserAccessInfo.h"
#include "account/records/UserInfo.h"
#include "bonus/BonusInfo.h"
#include "fuzz/FuzzSupport.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/LobbyConnectInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/PayLineContainer.h"
#include "slots/records/ReelSet.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "store/balance/BalanceInfo.h"

HV_FUZZ_WITH_DATA

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const std::string text(fuzz::Text(data, size));
    AutheticationResponse::ToJson(text);
    SessionInfo::ToJson(text);
    UserInfo::ToJson(text);
    UserAccessInfo::ToJson(text);
    LobbyConnectInfo::ToJson(text);
    AlertDialogInfo::GetAlertDialogInfoFromJson(text);
    AlertDialogInfo::ParseFromJSONData(text);
    AlertDialogInfo::ParseFromJSONMessage(text);
    GetSlotLobbyResponse::Parse(text);
    SlotGames::Parse(text, std::string("http://127.0.0.1/"));
    FeaturedGameContent::Parse(text);
    SlotGameResponse::Parse(text);
    SlotGameSpinResponse::Parse(text);
    PayLineContainer::Parse(text);
    ReelSet::Parse(text);
    HourlyBonusInfo::Parse(std::string_view(text));
    BonusInfo::Parse(text);
    AnimateBalance::Parse(text);
    WalletData::Parse(std::string_view(text));
    return 0;
}
