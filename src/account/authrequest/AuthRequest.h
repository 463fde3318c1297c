#pragma once
// The body of an authentication request in record form: who signs in, with what, from which device, and the
// purchases still to settle. Every field may be left out; ToJSON writes one object of the fields that are set.
// (The request class of the same name is the network layer's; this one only describes a body.)
#include "account/authrequest/Credential.h"
#include "app/core/UserProperty.h"
#include "net/HTTPRequestData.h"
#include "store/receipts/TransactionInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {
class UserAccessOrPlayMode;
} // namespace hv

namespace hv::Zent::Auth::Request {

class AuthRequest {
public:
    std::optional<std::string> username, useremail, ZentToken;
    std::optional<std::vector<Credential>> credential;
    std::optional<std::string> provider, skin, network;
    std::optional<GPS> gps;
    std::optional<std::string> udid;
    std::optional<TransactionInfo> txnInfo;
    std::optional<std::vector<std::optional<TransactionInfo>>> txnReconcile;
    std::optional<std::string> isLocationEnabled;
    std::shared_ptr<UserAccessOrPlayMode> userPlayMode;
    std::optional<std::string> zipCode, appIdentity, pnToken, cid, dob, AppVersion, guestemail;

    /// With `withAppIdentity` the body names the client's app.
    explicit AuthRequest(bool withAppIdentity = false);

    /// The body: the fields that are set, "clientIdentity" always (taken now, so it differs per call). A set
    /// `guestemail` is the body's "useremail". The network kind is never written.
    std::string ToJSON() const;
};

} // namespace hv::Zent::Auth::Request
