/*
 * Turns the text of a profile answer into a tree of records. SlotProfileInfo::Parse reads the
 * outer object and hands the profile block to ProfileSetting::Parse, which goes on to the
 * settings, levels and game statistics, and those to the casino's slots and gifts. Each reader in
 * this chain takes text and returns null when it holds no object, so one malformed block is lost
 * without failing the rest. Code using the records must therefore test each pointer before
 * following it.
 */
#include "social/profile/SlotProfileInfo.h"
#include "account/records/GuestUserContent.h"
#include "account/records/UserDetails.h"
#include "app/core/Chips.h"
#include "bonus/level/UserLevel.h"
#include "social/profile/ProfileReading.h"
#include "social/records/OtherProfileOptions.h"

namespace hv {

using profilereading::ObjectOf;
using profilereading::ReadBool;
using profilereading::ReadText;

namespace {

/// A nested block by its text reader, only when the key is present.
template <class R, class Reader> std::shared_ptr<R> Block(const Json& node, std::string_view key, Reader read) {
    // Null can mean two things to the caller: the key is missing, or the reader found no object
    // under it. The node is written back to text because the readers take text, so a deeply nested
    // block is parsed again at each level.
    if (!node.Has(key)) return nullptr;
    return read(node[key].Dump());
}

// A missing key gives no list at all, while "vipPerkInfo": [] gives a list that is present and has
// no elements.
std::optional<std::vector<Json>> Elements(const Json& node, std::string_view key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Elements();
}
} // namespace

std::shared_ptr<NextUserLevel> NextUserLevel::Parse(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto level = std::make_shared<NextUserLevel>();
    ReadText(node, "appId", level->AppID);
    ReadText(node, "lylt", level->LYLT);
    ReadText(node, "desc", level->Desc);
    ReadText(node, "img", level->IMG);
    ReadText(node, "db", level->DB);
    ReadText(node, "dbName", level->DBName);
    // Read without a key test, unlike the texts around it, which keep their defaults when their
    // key is missing.
    level->TierLevel = node["tstl"].Float();
    ReadText(node, "rank", level->UserRank);
    return level;
}

std::shared_ptr<Slots> Slots::ToJson(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto slots = std::make_shared<Slots>();
    slots->TBTA = node["tbta"].Number();
    slots->TWA = node["twa"].Number();
    slots->TBWA = node["tbwa"].Number();
    // Spin counts are kept as floats, which hold whole numbers exactly only up to 16,777,216;
    // larger counts may be rounded.
    slots->TSC = node["tsc"].Float();
    slots->TSWC = node["tswc"].Float();
    return slots;
}

std::shared_ptr<Gift> Gift::ToJson(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto gift = std::make_shared<Gift>();
    // Narrowed to the record's int, so the counts are expected to fit that range.
    gift->GSC = static_cast<int>(node["gsc"].Int());
    gift->GRC = static_cast<int>(node["grc"].Int());
    return gift;
}

std::shared_ptr<Casino> Casino::ToJson(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto casino = std::make_shared<Casino>();
    casino->GIFT = Block<hv::Gift>(node, "GIFT", Gift::ToJson);
    casino->SLOTS = Block<hv::Slots>(node, "SLOTS", Slots::ToJson);
    return casino;
}

std::shared_ptr<GameStatics> GameStatics::ToJson(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto statics = std::make_shared<GameStatics>();
    // An answer may carry statistics without a casino block; the record then exists with a null
    // Csno, which is why users test both.
    statics->Csno = Block<Casino>(node, "casino", Casino::ToJson);
    return statics;
}

std::shared_ptr<Setting> Setting::ToJson(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto setting = std::make_shared<Setting>();
    // A flag whose key is missing stays false, so a missing setting cannot be told from one
    // switched off.
    ReadBool(node, "sound", setting->Sound);
    ReadBool(node, "bgSound", setting->BgSound);
    ReadBool(node, "bn", setting->BN);
    ReadBool(node, "en", setting->EN);
    return setting;
}

std::shared_ptr<ProfileSetting> ProfileSetting::Parse(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto p = std::make_shared<ProfileSetting>();
    ReadText(node, "avatar", p->AvUrl);
    ReadText(node, "avOutLine", p->AvUrlOutline);
    ReadText(node, "openIdUrl", p->OpenConnectURL);
    ReadText(node, "mmsg", p->MindMessage);
    ReadText(node, "msg", p->UserStatMsg);
    // These four flags are read independently and not checked against each other;
    // ProfilePopUp::ConnectStatus decides which combinations mean something.
    ReadBool(node, "connected", p->Connected);
    ReadBool(node, "friendRequestSent", p->FriendRequestSent);
    ReadBool(node, "respondToFriendRequest", p->RespondFriendRequest);
    ReadBool(node, "connectEnabled", p->ConnectEnabled);
    ReadBool(node, "fbConnect", p->FBconnect);
    p->Stg = Block<Setting>(node, "settings", Setting::ToJson);
    // The chip readers take the node itself instead of text, so they do not go through Block and
    // need their own key test.
    if (node.Has("chips")) p->Chip = Chips::Parse(node["chips"]);
    if (node.Has("coins")) p->Coins = Chips::Parse(node["coins"]);
    p->ULevel = Block<UserLevel>(node, "userLevel", UserLevel::Parse);
    p->NULevel = Block<NextUserLevel>(node, "nextUserLevel", NextUserLevel::Parse);
    p->MaximumTier = Block<MaxTier>(node, "maxTier", MaxTier::Parse);
    p->GameStatic = Block<hv::GameStatics>(node, "gameStatistics", GameStatics::ToJson);
    // Kept as JSON, with no record built and no check that it is an object.
    p->CardInfo = node["card"];
    p->ListConversionData = Elements(node, "conversionData");
    ReadBool(node, "isOnline", p->UserOnline);
    p->VIPPerksInfoList = Elements(node, "vipPerkInfo");
    ReadBool(node, "showMyKx", p->ShowMyKX);
    ReadText(node, "note", p->Note);
    ReadText(node, "provider", p->Provider);
    return p;
}

std::shared_ptr<SlotProfileInfo> SlotProfileInfo::Parse(std::string_view text) {
    const Json node = ObjectOf(text);
    if (node.IsAbsent()) return nullptr;
    auto info = std::make_shared<SlotProfileInfo>();
    // User details sit beside the profile block, not inside it, so either can be present without
    // the other.
    if (node.Has("userDetails")) info->UserDetailsInfo = UserDetails::Parse(node["userDetails"].Dump());
    info->ProfileInfo = Block<ProfileSetting>(node, "profile", ProfileSetting::Parse);
    if (node.Has("gucContent")) info->GuestCoversionInfo = GuestUserContent::Parse(node["gucContent"]);
    // The list is assigned only inside this test, so an empty "vipPerks" array still gives a
    // present, empty list.
    if (node.Has("vipPerks")) {
        std::vector<std::string> perks;
        for (const Json& perk : node["vipPerks"].Elements())
            perks.push_back(perk.Text());
        info->VipPerksList = std::move(perks);
    }
    // These three pass on whatever the lookup yields, without a key test; the results may be null,
    // as the pop-up's test of Likes expects.
    info->Userrsts = OtherProfileOptions::Parse(node["usersts"]);
    info->Likes = OtherProfileOptions::Parse(node["likes"]);
    info->Signout = OtherProfileOptions::Parse(node["signout"]);
    if (node.Has("friendOptions")) {
        std::vector<std::shared_ptr<OtherProfileOptions>> options;
        // Elements that yield no option are dropped, so the list holds no null pointers but can be
        // shorter than the array: three elements with one unreadable give two options, and
        // positions need not match the answer's.
        for (const Json& element : node["friendOptions"].Elements())
            if (auto option = OtherProfileOptions::Parse(element)) options.push_back(std::move(option));
        info->FriendOptions = std::move(options);
    }
    ReadText(node, "blockMsg", info->BlockMsg);
    return info;
}

} // namespace hv
