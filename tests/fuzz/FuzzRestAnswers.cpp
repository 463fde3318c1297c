// Answers of the REST services, through every record parser that reads them: sign-in and version check, alerts
// and errors, the lobby and its menus, trays and cards, the reel machines, tournaments and leaderboards, bonuses,
// levels and the balance, the account and settings screens, the inbox and receipts. Parsers that read a part of an
// answer get the whole document and each of its members, as an answer may carry that part at either place.
#include "account/records/AutheticationResponse.h"
#include "account/records/FBConnectInfo.h"
#include "account/records/GuestUserContent.h"
#include "account/records/KXConnectInfo.h"
#include "account/records/MigrateUserInfo.h"
#include "account/records/SessionInfo.h"
#include "account/records/UserAccessInfo.h"
#include "account/records/UserDetails.h"
#include "account/records/UserInfo.h"
#include "account/settings/MenuResponse.h"
#include "account/settings/SettingsRequest.h"
#include "app/config/DrawData.h"
#include "app/config/PrivacyPolicy.h"
#include "app/core/Chips.h"
#include "app/core/GamblingInfo.h"
#include "bonus/BonusInfo.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/level/UserLevel.h"
#include "fuzz/FuzzSupport.h"
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "lobby/landing/LandingPageInfo.h"
#include "lobby/menus/HowToData.h"
#include "lobby/menus/MenuItem.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/scene/TallCardHandler.h"
#include "messages/ErrorInfo.h"
#include "messages/ErrorMessageInfo.h"
#include "messages/inbox/InboxMessageData.h"
#include "messages/payloads/events/HoursEventListData.h"
#include "messages/payloads/events/SpecialOfferData.h"
#include "messages/rating/Feedback.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/LobbyConnectInfo.h"
#include "slots/loaders/GameLoadAnswer.h"
#include "slots/lobby/GameEntryPopupInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/PayLineContainer.h"
#include "slots/records/ReelSet.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "slots/tournament/GlobalLeaderBoardList.h"
#include "slots/tournament/GlobalLeaderboardData.h"
#include "slots/tournament/TournamentData.h"
#include "slots/tournament/TournamentWinnersResponse.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/Currency.h"
#include "store/balance/DepositLimits.h"
#include "store/balance/DisplayInfoMap.h"
#include "store/balance/Wallet.h"
#include "store/receipts/TransactionInfo.h"

// Feeds one input, as text and as a parsed tree, to a long run of answer parsers, and passes when
// they all return. The text parsers come first, each given the same constant string; the text is
// then parsed once into a Json tree whose root and direct members go through the node parsers.
// Results are dropped and none is compared with an expected value, so an input fails only by a
// crash, a sanitizer report or an exception that gets out. The macro sets up the shared engine and
// a private data folder before the first input, and nothing is reset between inputs.
HV_FUZZ_WITH_DATA

namespace {

// Runs the parsers that take an already parsed node. A member can be a number, a string, null or
// an array as well as an object, so a parser added here has to accept a node of any kind without
// throwing.
void ParseNode(const hv::Json& node) {
    using namespace hv;
    AlertDialogInfo::Parse(node);
    AlertMessage::Parse(node);
    Chips::Parse(node);
    DrawData::Parse(node);
    ErrorMessage::Parse(node);
    ErrorMsgInfo::Parse(node);
    GameEntryPopupInfo::Parse(node);
    GamblingInfo::Parse(node);
    GuestUserContent::Parse(node);
    HourlyBonusInfo::Parse(node);
    HoursEventListData::Parse(node);
    InboxMessage::Parse(node);
    KXConnectInfo::Parse(node);
    LandingPageInfo::Parse(node);
    MenuItem::Parse(node);
    MenuItemResponse::Parse(node);
    MigrateUserInfo::Parse(node);
    PrivacyPolicy::Parse(node);
    QuestStatusData::Parse(node);
    SpecialOfferData::Parse(node);
    TournamentData::Parse(node);
    TournamentWinnersResponse::Parse(node);
    TransactionInfo::Parse(node);
    WalletData::Parse(node);
    Wallet::Parse(node);
    BalanceData::Parse(node);
    DepositLimits::Parse(node);
    Currency::Parse(node);
    DisplayInfoMap::Parse(node);
    LoyaltyBalanceInfo::Parse(node);
    LoginBonus::Parse(node);
    TrellisBonus::Parse(node);
}

/// The settings menu says what is wrong with an answer by throwing, and its callers catch that.
bool MenuRefused(const std::string& text) {
    // Only JsonError counts as a refusal. Any other exception type passes through, and as the
    // target has no handler of its own, it ends the run.
    try {
        hv::MenuResponse::Parse(text);
        return false;
    } catch (const hv::JsonError&) {
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    // The fuzzer's bytes carry no terminating zero. The copy takes its length from size, so zero
    // bytes inside the input are kept, and an empty input still goes through every call below as
    // an empty string.
    const std::string text(fuzz::Text(data, size));
    AutheticationResponse::ToJson(text);
    SessionInfo::ToJson(text);
    UserInfo::ToJson(text);
    UserAccessInfo::ToJson(text);
    UserDetails::Parse(text);
    FBConnectInfo::Parse(text);
    LobbyConnectInfo::ToJson(text);
    // AlertDialogInfo has three ways in from text, and ParseNode calls a fourth that takes a node.
    AlertDialogInfo::GetAlertDialogInfoFromJson(text);
    AlertDialogInfo::ParseFromJSONData(text);
    AlertDialogInfo::ParseFromJSONMessage(text);
    ErrorMessageInfo::Parse(text);
    GetSlotLobbyResponse::Parse(text);
    GetSlotLobbyResponse::HasMisshapenLists(text);
    SlotGames::Parse(text, std::string("http://127.0.0.1/"));
    FeaturedGameContent::Parse(text);
    QuickMenuData::Parse(text);
    HowToData::Parse(text);
    LeftTrayOrTallCardDetails::Parse(text);
    TallCardListDetails::Parse(text);
    CarouselAndTallCardData::Parse(text);
    // The reel check needs a parsed game, so it runs only when Parse returned one.
    if (auto game = SlotGameResponse::Parse(text)) GameLoadAnswer::HasPlayableReels(*game);
    SlotGameSpinResponse::Parse(text);
    PayLineContainer::Parse(text);
    ReelSet::Parse(text);
    GlobalLeaderBoardList::ParseGlobalData(text);
    GlobalLeaderboardData::Parse(text, 0);
    // The cast passes a string_view explicitly, since ParseNode calls the same name with a Json
    // node; WalletData below is handled alike.
    HourlyBonusInfo::Parse(std::string_view(text));
    BonusInfo::Parse(text);
    UserLevel::Parse(text);
    AnimateBalance::Parse(text);
    WalletData::Parse(std::string_view(text));
    LimitationInfo::ToJson(text);
    DailyBonusInfo::JSONToDailyBonus(text);
    // The answer is ignored: the wrapper is used so that a refused menu does not stop the parsers
    // after it.
    MenuRefused(text);
    SettingsMenuLinksResponse::Parse(text);
    InboxMessageData::Parse(text);
    Feedback::Parse(text);
    const Json document = Json::Parse(text);
    ParseNode(document);
    // One level deep only: for {"a":{"b":1}} ParseNode sees the whole document and then {"b":1},
    // but never the 1.
    for (const auto& [name, member] : document.Members())
        ParseNode(member);
    // Zero tells libFuzzer that the input may be kept in the corpus, whether or not the parsers
    // accepted it.
    return 0;
}
