#pragma once
// What a route gives back: an HTTP status, a body and extra headers, and how the connection delivers it.
//
// Contract:
//  - Application errors travel as HTTP 200 with an alert object ({"alert":{"type":"error","message":{...}}}); the
//    client classifies them by the first action's command and the message code. Protocol faults (an unknown route,
//    a wrong method, a malformed body) get a real HTTP status with {"error": text}.
//  - Every scalar in a body is a JSON string.
//  - Delivery and delay are set only by injected faults: a normal answer is written at once and in full.
#include "base/Json.h"

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

/// Alert message codes the client acts on.
namespace alertcode {
inline constexpr std::string_view kSystemFail = "1001";
inline constexpr std::string_view kAuthFail = "1002";
inline constexpr std::string_view kOtpSent = "1032";
inline constexpr std::string_view kOtpFail = "1033";
inline constexpr std::string_view kLinkDevice = "1034";
inline constexpr std::string_view kResendOtpSuccess = "1036";
inline constexpr std::string_view kEnterPassword = "1039";
inline constexpr std::string_view kUserMigrateInput = "1045";
inline constexpr std::string_view kCheckEmailNewUser = "1046";
inline constexpr std::string_view kNotValidPassword = "1049";
inline constexpr std::string_view kMaintenance = "0503";
} // namespace alertcode

/// Alert button commands the back end sends.
namespace alertcommand {
inline constexpr std::string_view kNone = "";
inline constexpr std::string_view kAutoLogin = "AUTOLOGIN";
inline constexpr std::string_view kLogin = "LOGIN";
} // namespace alertcommand

struct Answer {
    enum class Delivery {
        Whole,     // the full answer
        Truncated, // the headers announce the whole body but only part of it is written, then the connection closes
        Dropped,   // the connection closes without an answer
    };

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds delay{0};

    static Answer Ok(const Json& body);
    static Answer Empty(); // the empty object "{}"
    /// A protocol fault: the given HTTP status with {"error": message}.
    static Answer Error(int status, std::string_view message);
    /// An application error: HTTP 200 with an error alert of one button carrying `command`.
    static Answer Alert(std::string_view code, std::string_view text, std::string_view command = alertcommand::kNone);
    /// Information for the player (alert type "message"): the answer counts as a success that carries an alert.
    static Answer Notice(std::string_view code, std::string_view text);
    /// The session token is unknown or has ended: the client signs in again on its own.
    static Answer SessionLost();
    static Answer Maintenance();

    /// The alert object itself, for answers that carry one inside other data (the real-time login).
    static Json AlertJson(std::string_view code, std::string_view text, std::string_view command,
                          std::string_view type = "error");
};

} // namespace hv
