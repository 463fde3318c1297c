#pragma once
// A parsed profile answer (own profile, another player's, and the answers of editing the profile and changing the
// avatar): the user details, the profile block, a guest's registration offer, the option blocks and the VIP perks.
// Every block is read only when its key is present; lists the answer leaves out stay absent, not empty.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class GuestUserContent;
class UserDetails;
struct Chips;
struct MaxTier;
struct OtherProfileOptions;
struct UserLevel;

/// The next loyalty tier. `TierLevel` is the player level at which it starts, 0 when the answer leaves it out.
struct NextUserLevel : Record {
    std::string AppID, LYLT, Desc, IMG, DB, DBName, UserRank;
    float TierLevel = 0;
    static std::shared_ptr<NextUserLevel> Parse(std::string_view text);
};

/// Slot-play totals: total bet, total won, biggest win, spins and winning spins.
struct Slots : Record {
    double TBTA = 0, TWA = 0, TBWA = 0;
    float TSC = 0, TSWC = 0;
    static std::shared_ptr<Slots> ToJson(std::string_view text);
};

/// Gifts sent and received.
struct Gift : Record {
    int GSC = 0, GRC = 0;
    static std::shared_ptr<Gift> ToJson(std::string_view text);
};

struct Casino : Record {
    std::shared_ptr<hv::Gift> GIFT;
    std::shared_ptr<hv::Slots> SLOTS;
    static std::shared_ptr<Casino> ToJson(std::string_view text);
};

struct GameStatics : Record {
    std::shared_ptr<Casino> Csno; // "casino"
    static std::shared_ptr<GameStatics> ToJson(std::string_view text);
};

/// The player's settings as the profile block carries them; kept, not shown.
struct Setting : Record {
    bool Sound = false, BgSound = false, BN = false, EN = false;
    static std::shared_ptr<Setting> ToJson(std::string_view text);
};

/// The "profile" block of a profile answer.
struct ProfileSetting : Record {
    std::string AvUrl;          // "avatar"
    std::string AvUrlOutline;   // "avOutLine"
    std::string OpenConnectURL; // "openIdUrl"
    std::string MindMessage;    // "mmsg"
    std::string UserStatMsg;    // "msg": the friendship status line
    bool Connected = false, FriendRequestSent = false, RespondFriendRequest = false, ConnectEnabled = false,
         FBconnect = false;
    std::shared_ptr<Setting> Stg;
    std::shared_ptr<hv::Chips> Chip;  // "chips"
    std::shared_ptr<hv::Chips> Coins; // "coins"
    std::shared_ptr<UserLevel> ULevel;
    std::shared_ptr<NextUserLevel> NULevel;
    std::shared_ptr<MaxTier> MaximumTier;
    std::shared_ptr<hv::GameStatics> GameStatic;         // "gameStatistics"
    Json CardInfo;                                       // "card": the loyalty card, read by the card's own screens
    std::optional<std::vector<Json>> ListConversionData; // "conversionData": the card's conversion rows
    bool UserOnline = false;                             // "isOnline"
    std::optional<std::vector<Json>> VIPPerksInfoList;   // "vipPerkInfo"
    bool ShowMyKX = false;
    std::string Note, Provider;

    static std::shared_ptr<ProfileSetting> Parse(std::string_view text);
};

struct SlotProfileInfo : Record {
    std::shared_ptr<UserDetails> UserDetailsInfo;         // "userDetails"
    std::shared_ptr<ProfileSetting> ProfileInfo;          // "profile"
    std::shared_ptr<GuestUserContent> GuestCoversionInfo; // "gucContent": a guest who must register first
    std::optional<std::vector<std::string>> VipPerksList; // "vipPerks"
    std::shared_ptr<OtherProfileOptions> Userrsts;        // "usersts"
    std::shared_ptr<OtherProfileOptions> Likes;           // "likes": its value is the number of likes
    std::shared_ptr<OtherProfileOptions> Signout;         // "signout"
    std::optional<std::vector<std::shared_ptr<OtherProfileOptions>>> FriendOptions; // "friendOptions"
    std::string BlockMsg;

    /// Nothing for empty text or text that is no JSON object.
    static std::shared_ptr<SlotProfileInfo> Parse(std::string_view text);
};

} // namespace hv
