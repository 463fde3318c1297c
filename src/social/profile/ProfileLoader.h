#pragma once
// Opens a profile: sends the profile request and, from a successful answer, opens the own profile's tabbed pop-up
// (or another player's profile pop-up) of the shared pop-up table under the current scene's pop-up canvas. A
// refusal shows the server's alert. Each request has a loader of its own, held by its answer, so it outlives the
// screen that asked. The caller's delegate hears the answer after it was handled.
//
// The own profile's pop-up is given [profile, tab key, ("FP", first), ("WVS", card page in a scene),
// ("WVP", that scene is portrait)]; another player's is given [profile, the caller's extra data].
#include "base/Value.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string>
#include <utility>

namespace hv {

struct SlotProfileInfo;

/// A named flag in a pop-up's data list.
struct ProfileFlag : Record {
    std::string key;
    bool value = false;
    ProfileFlag(std::string k, bool v) : key(std::move(k)), value(v) {}
};

class ProfileLoader : public std::enable_shared_from_this<ProfileLoader> {
public:
    static constexpr const char* kFirstPackage = "FP";
    static constexpr const char* kLinkInScene = "WVS";
    static constexpr const char* kLinkPortrait = "WVP";

    /// The own profile, on the tab of that key (moved to the first place when `firstPackage`).
    static void GetUserProfile(const std::string& key, bool firstPackage, bool sceneWebView, bool isPortraits);
    /// Another player's profile; the status dialog shows when asked.
    static void GetOtherUserProfile(const std::string& id, bool isShowStatusDialog,
                                    HTTPResponseDelegate responseDelegate = {}, Value extraData = {});

    void UserProfileListener(const HTTPResponse& response);
    /// The data list the own profile's pop-up is filled with.
    static Args OwnProfileData(const std::shared_ptr<SlotProfileInfo>& profile, const std::string& key,
                               bool firstPackage, bool sceneWebView, bool isPortraits);

    bool isOtherUser = false;
    std::string profileKey;
    bool isFirstPackage = false;
    bool loadLinkWebViewInScene = false;
    bool loadWeViewPortraits = false;
    static inline Value extraDataOtherUser;
    HTTPResponseDelegate mResponseDelegate;
};

} // namespace hv
