#pragma once
// The settings menu as the server sends it: groups of rows (a group's id is the kind of account, its name the
// account's e-mail line), the page addresses, the guest offer and the user line. One row record is also the answer
// of a switch change, echoing the stored value. Text fields are absent when their key is.
#include "account/records/GuestUserContent.h"
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class MenuItemResponse final : public Record {
public:
    std::optional<std::string> ID, DisplayName, CsEmail, Status, Icon;
    std::string Value; // "" when absent

    static std::shared_ptr<MenuItemResponse> Parse(const Json& node);
    static std::shared_ptr<MenuItemResponse> Parse(const std::string& text);
    /// The value as a switch state; throws JsonError for anything but "true" or "false" in any letter case.
    bool Switch() const;
};

class MenuItemParentResponse {
public:
    std::optional<std::string> ID, DisplayName, Status;
    bool Value = false;
    std::optional<std::vector<std::shared_ptr<MenuItemResponse>>> Items;

    static std::shared_ptr<MenuItemParentResponse> Parse(const Json& node);
};

class MenuUserInfoResponse {
public:
    std::optional<std::string> Desc, ID, Skin;
    static std::shared_ptr<MenuUserInfoResponse> Parse(const Json& node);
};

class MenuResponse {
public:
    std::optional<std::vector<std::shared_ptr<MenuItemParentResponse>>> Menu;
    std::string TosUrl, PrivacyUrl, FaqUrl;
    std::shared_ptr<GuestUserContent> GuestUserInfo;
    std::shared_ptr<MenuUserInfoResponse> UserInfo;

    /// Null for empty text or an object without "menu"; throws JsonError for text that is not JSON or a "menu" that
    /// is not an array.
    static std::shared_ptr<MenuResponse> Parse(const std::string& text);
};

/// A local link row of the settings pop-up: "tos", "faq" or "prp" and its caption.
struct PlayerTermsLink final : Record {
    std::string Id;
    std::string Name;
};

} // namespace hv
