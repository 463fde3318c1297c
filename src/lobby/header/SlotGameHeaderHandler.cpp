/*
 * Dresses a game screen's header when it is created, then keeps it listening to the bus until it
 * is destroyed. CardTier looks up the background entry for the player's card rank, and OnCreated
 * hands that one result to DressForCardTier and WriteCaptions, so pictures and captions agree on
 * whether a card applies. Balance, avatar, level and tier start from the values last kept in
 * UserProperty. The click handlers lead to other views through ViewController, and the way to the
 * web view also uses pActionFlag to act once.
 */
#include "lobby/header/SlotGameHeaderHandler.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "base/Text.h"
#include "engine/Ui.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "lobby/landing/LandingPageInfo.h"
#include "media/images/LazyLoader.h"
#include "media/sound/ZentSoundManager.h"
#include "messages/StatusDialog.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <algorithm>

namespace hv {

namespace {
// The same list is used to add and to remove the listener, so a key entered here is also given up
// on destruction.
const std::vector<BroadcastKeys> kKeys{BroadcastKeys::HourlyBonus,
                                       BroadcastKeys::SpinWallet,
                                       BroadcastKeys::SaleOffer,
                                       BroadcastKeys::ChipBalance,
                                       BroadcastKeys::OnlineStatus,
                                       BroadcastKeys::LoyaltyBalance,
                                       BroadcastKeys::ShowCharms,
                                       BroadcastKeys::ChipAnimation,
                                       BroadcastKeys::CoinAnimation,
                                       BroadcastKeys::SpinStart,
                                       BroadcastKeys::SpinStop,
                                       BroadcastKeys::AvatarUrl,
                                       BroadcastKeys::WalletUpdateWithChipsAndCoins};
// Stands for a column left out of a tier entry. Part turns it into an empty string, which the
// dressing code takes as "leave that picture alone".
constexpr const char* kNone = "-";
constexpr const char* kCardCaption = "MY\nHALVERN";
constexpr const char* kSiteCaption = "HALVERN\n.COM";

// Without a controller the request is dropped silently, so callers need no test of their own.
void Load(const ViewID* view) {
    if (auto controller = ViewController::pInstance()) controller->LoadView(view);
}
void TurnPortrait() { StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait); }
std::string Part(std::string_view text) { return text == kNone ? std::string() : std::string(text); }
} // namespace

// Reads one entry as up to four columns: card name, card image, gradient image, label colour. For
// example "GOLD - shade" gives the name GOLD, no card image, the gradient "shade" and no colour of
// its own. Columns after the fourth are ignored.
void FieldTraits<TrellisCardBackGroundInfo>::Parse(std::string_view t, TrellisCardBackGroundInfo& out,
                                                   FieldContext& ctx) {
    std::vector<std::string_view> parts;
    // Several spaces in a row yield empty pieces. They are dropped so that they do not shift the
    // columns, which is why a skipped column has to be written as a dash.
    for (auto part : fields::Split(t, ' '))
        if (!fields::Trim(part).empty()) parts.push_back(fields::Trim(part));
    // Clears the entry before filling it, so nothing from an earlier parse survives; a blank text
    // leaves it at its defaults.
    out = {};
    if (parts.empty()) return;
    out.cardName = parts[0];
    if (parts.size() > 1) out.cardImage = Part(parts[1]);
    if (parts.size() > 2) out.gradImage = Part(parts[2]);
    // A dash must not reach the colour parser. The colour then stays unset, and WriteCaptions
    // leaves the label's own colour as it is.
    if (parts.size() > 3 && parts[3] != kNone) out.labelColor = fields::ParseColor(parts[3], ctx);
}

// The quoted names are independent of the C++ identifiers: renaming a member does not change the
// name it is registered under.
void SlotGameHeaderHandler::Describe(Class<SlotGameHeaderHandler>& c) {
    c.Extends<AbstractGameHeaderHandler>();
    c.Field("trellisCardBackGroundList", &SlotGameHeaderHandler::trellisCardBackGroundList);
    c.Field("sceneBackground", &SlotGameHeaderHandler::sceneBackground);
    c.Field("sceneBackgroundGrade1", &SlotGameHeaderHandler::sceneBackgroundGrade1);
    c.Field("sceneBackgroundGrade2", &SlotGameHeaderHandler::sceneBackgroundGrade2);
    c.Field("hvConnect", &SlotGameHeaderHandler::hvConnect);
    c.Field("_LblCasinoBtnName", &SlotGameHeaderHandler::_LblCasinoBtnName);
    c.Field("_LblSportsBtnName", &SlotGameHeaderHandler::_LblSportsBtnName);
    c.Field("_LblHomeBtnName", &SlotGameHeaderHandler::_LblHomeBtnName);
    c.Method("OnClickBackToLandingPage", &SlotGameHeaderHandler::OnClickBackToLandingPage);
    c.Method("OnClickSports", &SlotGameHeaderHandler::OnClickSports);
    c.Method("OnClickHome", &SlotGameHeaderHandler::OnClickHome);
}

void SlotGameHeaderHandler::OnCreated() {
    Instance = Ref<AbstractGameHeaderHandler>(this);
    const TrellisCardBackGroundInfo* tier = CardTier();
    if (tier) DressForCardTier(*tier);
    LoyaltyChipsBalance(UserProperty::mLoyaltyChipBalance);
    // Also the reward updates of chips and coins, which need no avatar: the header always follows them.
    BroadcastManager::AddListener(Ref<Component>(this), kKeys);
    // The picture is requested only when there is both an address and an image to show it in;
    // later changes arrive through the AvatarUrl key.
    const std::string avatar = UserProperty::AvatharUrl();
    if (!avatar.empty() && _ProfileImg) UserAvatar(avatar);
    if (UserProperty::userLevel) LoyaltyImage(*UserProperty::userLevel);
    WriteCaptions(tier);
    // The tier last heard of, until the screen's own answer says; the level slider reads the level itself.
    const auto& level = UserProperty::userLevel;
    if (level && !level->LoyaltyTier.empty()) SetLoyaltyTier(level->LoyaltyTier);
}

void SlotGameHeaderHandler::OnDestroyed() { BroadcastManager::RemoveListener(kKeys, Ref<Component>(this)); }

// Finds the entry for the player's card rank, or null when the list, the background, the rank name
// or a match is lacking. The rank "Gold Plus" becomes "GOLD_PLUS" and is compared exactly, so
// entries must be written in capitals with underscores; a space would end the name column in
// Parse. The result points into trellisCardBackGroundList and holds only while that list is
// unchanged.
const TrellisCardBackGroundInfo* SlotGameHeaderHandler::CardTier() const {
    std::string name = UserProperty::mTrellisCardRankName;
    if (trellisCardBackGroundList.empty() || !sceneBackground || name.empty()) return nullptr;
    std::replace(name.begin(), name.end(), ' ', '_');
    name = ToUpper(name);
    auto found = std::find_if(trellisCardBackGroundList.begin(), trellisCardBackGroundList.end(),
                              [&](const TrellisCardBackGroundInfo& info) { return info.cardName == name; });
    return found == trellisCardBackGroundList.end() ? nullptr : &*found;
}

// Needs a tier that came from CardTier: sceneBackground is used here without a test because
// CardTier returns null when it is not set.
void SlotGameHeaderHandler::DressForCardTier(const TrellisCardBackGroundInfo& tier) {
    if (!tier.cardImage.empty()) sceneBackground->SetSprite(tier.cardImage);
    // Without a gradient name both grade images keep the sprites they have.
    if (tier.gradImage.empty()) return;
    for (const auto& grade : {sceneBackgroundGrade1, sceneBackgroundGrade2})
        if (grade) grade->SetSprite(tier.gradImage);
}

// A player with a card tier gets the card wording, others the site wording, each with a built-in
// caption when the landing block names none. The label colour is touched only for a tier that
// brings one.
void SlotGameHeaderHandler::WriteCaptions(const TrellisCardBackGroundInfo* tier) {
    const auto& landing = UserProperty::LandingPageInfo;
    if (hvConnect) {
        if (tier) {
            // The test for the block is part of the flag, so the block is read only when there is
            // one.
            const bool named = landing && !landing->KXAttachedHalvernButtonName.empty();
            hvConnect->SetText(named ? landing->KXAttachedHalvernButtonName : kCardCaption);
            if (tier->labelColor) hvConnect->SetColor(*tier->labelColor);
        } else {
            const bool named = landing && !landing->HalvernButtonName.empty();
            hvConnect->SetText(named ? landing->HalvernButtonName : kSiteCaption);
        }
    }
    // The remaining captions have no built-in fallback: without a landing block those labels keep
    // their present text.
    if (!landing) return;
    auto caption = [](const Ref<Label>& label, const std::string& name) {
        if (label && !name.empty()) label->SetText(name);
    };
    caption(_LblSportsBtnName, landing->SportsBookButtonName);
    caption(_LblCasinoBtnName, landing->CasinoButtonName);
    caption(_LblHomeBtnName, landing->HomeButtonName);
}

void SlotGameHeaderHandler::OnClickHomeOrBack() { Load(ApplicationConfig::Instance().LobbyScreen()); }

void SlotGameHeaderHandler::OnClickBackToLandingPage() {
    const ViewID* site = &ZENTGameState::HVWebScreen().HVWebView;
    // Both tests stand before the first side effect, so a refused tap leaves music, dialog and
    // orientation untouched.
    if (!pActionFlag || !ViewController::TakesNow(site)) return;
    if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->StopBackgroundSound(UserProperty::IsSoundEnable());
    // Cleared before the view is loaded, so a second tap stops at the test above.
    pActionFlag = false;
    StatusDialog::Show();
    TurnPortrait();
    Load(site);
}

// The sports book is not in this version yet.
void SlotGameHeaderHandler::OnClickSports() { NotYetAvailable("LOBBY_FEATURE_SPORTS"); }

// Unlike the way to the web view, this consults neither pActionFlag nor TakesNow, and portrait is
// requested even when Load finds no controller.
void SlotGameHeaderHandler::OnClickHome() {
    TurnPortrait();
    Load(&ZENTGameState::HVWebScreen().HVLandingView);
}

HV_COMPONENT(SlotGameHeaderHandler);

} // namespace hv
