#pragma once
// The promotion-code check in record form: the code sent, and what the service answers about it (whether more data
// is needed, the date of birth it asks for and its description, the confirmation text).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv::Zent::Auth::Request {

class CidverificationRequest {
public:
    std::optional<std::string> cid;
    const std::optional<std::string>& Cid() const { return cid; }
    /// {"cid": ...}; an empty object without a code.
    std::string ToJSON() const;
};

class CidverificationResponse {
public:
    bool md = false;
    int dob = 0;
    std::string dobd, ctxt;

    bool MoreData() const { return md; }
    int DateOfBirth() const { return dob; }
    const std::string& DateOfBirthDescription() const { return dobd; }
    const std::string& ConfirmationText() const { return ctxt; }

    /// Nothing for empty text; otherwise a record with the keys the text has.
    static std::shared_ptr<CidverificationResponse> JSONToCidVerification(std::string_view text);
};

} // namespace hv::Zent::Auth::Request
