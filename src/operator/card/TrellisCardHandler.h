#pragma once
// The loyalty-card screen: the player's card in one of two layouts (a linked card with its tier and rank strip, or
// an account with no card and a link button), the card's rows, and the card sign-in page in the web view over the
// screen's sign-in panel.
//
// Contract:
//  - Opened from the settings (OnClickViewTrellisCard: the profile is fetched behind the busy dialog) or with a
//    page address to open at once (OpenLinkPage: the alert command "LINK").
//  - A page address is opened only on the configured sign-in host (TrellisSignInPage), with the external id and
//    the session token in its query; an address elsewhere is refused before anything is sent.
//  - A card token ("kxuser") is taken only while the page last loaded in the view has the sign-in origin; the origin
//    follows the load events, since a message need not say where it came from.
//  - The attach answer: "FAILURE" shows the server's message and closes the screen; any other status with a
//    message opens the linked pop-up and closes the screen; an answer without a message is only logged. A refusal
//    shows the answer's alert and keeps the screen.
//  - No page within the time-out, or a failed load, says so once and closes the sign-in panel.
#include "app/core/AssetParser.h"
#include "app/core/IBroadcastListner.h"
#include "engine/Task.h"
#include "media/web/IWebViewCallBack.h"
#include "operator/card/TrellisCardInfo.h"
#include <optional>
#include <string>
#include <vector>

namespace hv {

class Button;
class Label;

class TrellisCardHandler final : public AssetParser, public IWebViewCallBack, public IBroadcastListner {
public:
    static constexpr const char* kTemplate = "operator/TrellisCardPopup";
    static constexpr const char* kLinkedTemplate = "operator/KXLinkedPopup";
    static constexpr const char* _StatusSuccess = AttachTrellisCardResponse::kSuccess;

    static void Describe(Class<TrellisCardHandler>& c);

    /// The settings' card entry: fetches the profile and opens the screen on it.
    static void OnClickViewTrellisCard();
    static void ViewTrellisCardListener(const LoyaltyProfile& profile);
    /// Opens the screen straight on the sign-in page at `url`.
    static void OpenLinkPage(const std::string& url);
    /// The rank strip's figures for `rank` and `count` labels: the block of `count` holding it.
    static std::vector<int> RankStrip(int rank, size_t count);

    void SetAsset(Value target, const Args& data) override;
    void OnClickAttachTrellisCard();
    void OnClickAttachTrellisCard(const std::string& url);
    void OnClickCloseTrellisSignIn();
    void OnClickClose();
    void OnClickViewBenefits();

    void WebViewStartLoad(const std::optional<WebViewContent>& result,
                          const std::optional<std::string>& error) override;
    void WebViewFinishLoad(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    void WebViewFailLoad(const std::optional<WebViewContent>& result, const std::optional<std::string>& error) override;
    void WebViewJSCallback(const std::optional<WebViewContent>& result,
                           const std::optional<std::string>& error) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnCreated() override;
    void OnDestroyed() override;

    // The two layouts and what they show.
    Ref<Object> linkedGroup, unlinkedGroup, cardDetails;
    Ref<Label> lblUserName, lblCardName, lblCardNumber, lblLoyaltyCoins, lblChips;
    std::vector<Ref<Label>> cardRanks;
    Ref<Button> btnAttachCard, btnViewBenefits;
    // The rows: each row's template is `rowTemplate`, filled with [row, this screen's profile].
    Ref<Object> tblKxItems;
    std::string rowTemplate;
    // The sign-in panel and the area the page covers.
    Ref<Object> trellisCardSignInGo, _WebViewArea, loadingSpinner, parentGo;
    float _WebViewTimeOut = 20;

    const std::shared_ptr<LoyaltyProfile>& Profile() const { return mProfileInfo; }
    bool IsPageOpen() const { return isLoadURLCalled; }
    const std::string& LoadedOrigin() const { return mLoadedOrigin; }

private:
    void FillCard(const TrellisCardInfo& card);
    void FillRows(const TrellisCardInfo& card);
    Task LoadWebURL(std::string url);
    Task TimeoutHandler();
    void OnWebViewLoadFailed();
    void Attach(const std::string& token);
    void AttachTrellisCardListener(const AttachTrellisCardResponse& reply);
    void SetSpinner(bool on);

    std::shared_ptr<LoyaltyProfile> mProfileInfo;
    bool isLoadURLCalled = false;
    bool mLoadFailedShown = false;
    std::string mLoadedOrigin; // of the page the view last started or finished loading
};

} // namespace hv
