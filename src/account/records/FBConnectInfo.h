#pragma once
// The friends screens' offer to connect the account to Facebook: its title, text, button caption and consent text.
#include <memory>
#include <string>

namespace hv {

class FBConnectInfo {
public:
    std::string Title, Message, BtnTxt, FbAgreeMsg;
    /// Nothing unless the text parses to an object with entries.
    static std::shared_ptr<FBConnectInfo> Parse(const std::string& json);
};

} // namespace hv
