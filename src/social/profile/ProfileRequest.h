#pragma once
// The profile calls of the authentication service: the own profile, another player's, saving the name and message
// line, a page of the avatar catalogue and the choice of an avatar. Each factory returns the request unsent, with
// its body's values as texts; the caller sends it. Answers are read as SlotProfileInfo, the catalogue's as AL.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class ProfileRequest final : public HttpRefactoring::AuthRequest {
public:
    static constexpr int kRetryCount = 1;
    int RetryAttemptsCount() const override { return kRetryCount; }

    using Ptr = std::shared_ptr<ProfileRequest>;
    /// {"trellis": "True"} when the loyalty card's part is wanted, else no body keys. `IsMinimum` is not sent.
    static Ptr CreateGetUserProfile(HTTPResponseDelegate responseListener, bool IsTrellisOn, bool IsMinimum);
    /// {"id"} when the id is not empty; without one the server answers the player's own public profile.
    static Ptr CreateGetOtherUserProfile(HTTPResponseDelegate responseListener, const std::string& userId);
    /// {"mmsg"} always, and {"userDetails": {"displayName"}} only for a name that is not empty.
    static Ptr SetUserProfile(HTTPResponseDelegate responseCB, const std::string& mindMessage,
                              const std::string& userName);
    static Ptr CreateRequestChooseAvatar(HTTPResponseDelegate responseCB, const std::string& pageNumber,
                                         const std::string& itemPerPage);
    static Ptr CreateRequestChangeAvatar(HTTPResponseDelegate responseCB, const std::string& avatarId);
};

} // namespace hv
