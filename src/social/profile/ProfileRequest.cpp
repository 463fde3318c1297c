/*
 * Builds the profile calls as POST requests, each pairing a service address with a small JSON
 * body. The factories share no state: each one starts an object, adds its keys, and moves the
 * caller's delegate into the new request. Optional keys are left out rather than sent empty.
 */
#include "social/profile/ProfileRequest.h"

namespace hv {

namespace {
constexpr const char* kTrellisOn = "True"; // with a capital T, as the service reads it
} // namespace

ProfileRequest::Ptr ProfileRequest::CreateGetUserProfile(HTTPResponseDelegate responseListener, bool IsTrellisOn,
                                                         bool) {
    // Made an object from the start, so the body is an empty object rather than absent when no key
    // is added.
    Json body = Json::MakeObject();
    if (IsTrellisOn) body.SetText("trellis", kTrellisOn);
    return Make<ProfileRequest>(RequestType::POST, URIList::USER_PROFILE, std::move(responseListener), body);
}

ProfileRequest::Ptr ProfileRequest::CreateGetOtherUserProfile(HTTPResponseDelegate responseListener,
                                                              const std::string& userId) {
    Json body = Json::MakeObject();
    if (!userId.empty()) body.SetText("id", userId);
    return Make<ProfileRequest>(RequestType::POST, URIList::OTHER_USER_PROFILE, std::move(responseListener), body);
}

ProfileRequest::Ptr ProfileRequest::SetUserProfile(HTTPResponseDelegate responseCB, const std::string& mindMessage,
                                                   const std::string& userName) {
    Json body = Json::MakeObject();
    // Sent even when empty, unlike the name, so saving only a name still submits a message line;
    // callers should pass the current one to keep it.
    body.SetText("mmsg", mindMessage);
    // With message "Hi" and name "Ann" the body is {"mmsg": "Hi", "userDetails": {"displayName":
    // "Ann"}}.
    if (!userName.empty()) body.Set("userDetails", Json::MakeObject().SetText("displayName", userName));
    return Make<ProfileRequest>(RequestType::POST, URIList::EDIT_USER_PROFILE, std::move(responseCB), body);
}

ProfileRequest::Ptr ProfileRequest::CreateRequestChooseAvatar(HTTPResponseDelegate responseCB,
                                                              const std::string& pageNumber,
                                                              const std::string& itemPerPage) {
    Json body = Json::MakeObject();
    // Page number and page size go out as the caller's texts, with no range check here.
    body.SetText("pn", pageNumber).SetText("ipp", itemPerPage);
    return Make<ProfileRequest>(RequestType::POST, URIList::CHOOSE_PROFILE_AVATAR, std::move(responseCB), body);
}

ProfileRequest::Ptr ProfileRequest::CreateRequestChangeAvatar(HTTPResponseDelegate responseCB,
                                                              const std::string& avatarId) {
    Json body = Json::MakeObject();
    body.SetText("avid", avatarId);
    return Make<ProfileRequest>(RequestType::POST, URIList::CHANGE_AVATAR_USER, std::move(responseCB), body);
}

} // namespace hv
