#pragma once
// Connecting the signed-in account to Facebook: the friends screen's offer panel starts the web sign-in, directly
// or through the consent pop-up, and sends the access token with the connect request. A successful connect may
// bring a message, a new chip balance and (from the pop-up) a new avatar, and hides the offer.
#include "account/social/FacebookAuthPlugin.h"
#include "app/core/AssetParser.h"
#include "net/HTTPRequest.h"
#include "net/HTTPResponse.h"

namespace hv {

class Label;
class Toggle;

/// What both the panel and the pop-up do with a web sign-in result and the connect answer.
class FacebookConnect {
public:
    /// 800 with an error shows it; 200 sends the connect request with the token; anything else does nothing.
    static void OnSignIn(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response, bool useFbProfile,
                         HTTPResponseDelegate listener);
    /// True when the connect succeeded (after showing its message and storing its balance); `avatar` gets the
    /// answer's avatar.
    static bool OnConnected(const HTTPResponse& response, std::string& avatar);
};

class ConnectEmailToFB final : public Component, public IZentFacebookPluginCallback {
public:
    static void Describe(Class<ConnectEmailToFB>& c);
    Ref<Object> parentFBPanel;
    bool showFbConnect = false;
    std::string AgreeMessage;

    void ShowFBConnectPanel();
    void HideFBConnectPanel();
    void OnClickFBConnect();
    void ZentFacebookPluginAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) override;
    void ConnectFBListener(const HTTPResponse& response);
};

class FaceBookConnectPopupHandler final : public AssetParser, public IZentFacebookPluginCallback {
public:
    static void Describe(Class<FaceBookConnectPopupHandler>& c);
    Ref<Toggle> allowFbProfile;
    Ref<Label> FbConnectMsg;
    Ref<ConnectEmailToFB> target;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void PopupTurnedOff() override { DeInit(); }
    void OnClickFbLogin();
    void OnClickClose() { DeInit(); }
    void ZentFacebookPluginAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) override;
    void ConnectFBListener(const HTTPResponse& response);
};

} // namespace hv
