#pragma once
// The server's offer to a guest: what to tell the player and which buttons to give, found under "gucContent" in
// menu, settings and social answers. Lists the JSON leaves out, or leaves empty, stay absent (not empty lists).
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// One offered button: its caption and the command it runs ("LOGIN", "LOGIN_FB", "LOGIN_APL",
/// "FORCE_ACTIVATE_ACCOUNT").
class GusetUserButtonAction {
public:
    std::string Text;
    std::string Command;
    static std::shared_ptr<GusetUserButtonAction> Parse(const Json& node);
};

class GuestUserContent final : public Record {
public:
    static constexpr const char* LOGIN_FB = "LOGIN_FB";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* LOGIN_APL = "LOGIN_APL";
    static constexpr const char* FORCE_ACTIVATE_ACCOUNT = "FORCE_ACTIVATE_ACCOUNT";

    std::optional<std::vector<std::string>> Messages;
    std::optional<std::vector<std::string>> Descriptions;
    std::optional<std::vector<std::shared_ptr<GusetUserButtonAction>>> Buttons;
    std::optional<std::string> Chips;
    std::optional<std::vector<std::string>> HeadMessage;
    std::optional<std::vector<std::string>> HeadMessageDesc;

    static std::shared_ptr<GuestUserContent> Parse(const Json& node);
    static std::shared_ptr<GuestUserContent> Parse(const std::string& json);
};

} // namespace hv
