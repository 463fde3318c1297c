/*
 * Shows the player's loyalty card and links one through a sign-in page in the shared web view. A
 * fetched profile opens the screen, and SetAsset fills either the unlinked view or the card, its
 * ranks and its rows. Linking runs from OnClickAttachTrellisCard through LoadWebURL to the web
 * view's call-backs, where a message with a token leads to Attach, and its answer closes the
 * screen. isLoadURLCalled marks that this screen has put a page into the view, which decides what
 * closing must undo; mLoadedOrigin tells whose page is there.
 */
#include "operator/card/TrellisCardHandler.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "base/Address.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/ServerCall.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/NetNeighbours.h"
#include "operator/OperatorPopups.h"
#include "operator/card/TrellisCardRequest.h"
#include "operator/card/TrellisSignInPage.h"

#include <cmath>

namespace hv {

HV_COMPONENT(TrellisCardHandler);

namespace {

constexpr const char* kChannel = "TrellisCard";
constexpr const char* kKxUser = "kxuser";
constexpr const char* kClose = "close_popup";
// RankStrip subtracts 4, one less than this block size, so the two change together.
constexpr int kRankBlock = 5;

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowSimpleAlert(const std::string& text) { AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(text)); }

} // namespace

void TrellisCardHandler::Describe(Class<TrellisCardHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("linkedGroup", &TrellisCardHandler::linkedGroup);
    c.Field("unlinkedGroup", &TrellisCardHandler::unlinkedGroup);
    c.Field("cardDetails", &TrellisCardHandler::cardDetails);
    c.Field("lblUserName", &TrellisCardHandler::lblUserName);
    c.Field("lblCardName", &TrellisCardHandler::lblCardName);
    c.Field("lblCardNumber", &TrellisCardHandler::lblCardNumber);
    c.Field("lblLoyaltyCoins", &TrellisCardHandler::lblLoyaltyCoins);
    c.Field("lblChips", &TrellisCardHandler::lblChips);
    c.Field("cardRanks", &TrellisCardHandler::cardRanks);
    c.Field("btnAttachCard", &TrellisCardHandler::btnAttachCard);
    c.Field("btnViewBenefits", &TrellisCardHandler::btnViewBenefits);
    c.Field("tblKxItems", &TrellisCardHandler::tblKxItems);
    c.Field("rowTemplate", &TrellisCardHandler::rowTemplate);
    c.Field("trellisCardSignInGo", &TrellisCardHandler::trellisCardSignInGo);
    c.Field("_WebViewArea", &TrellisCardHandler::_WebViewArea);
    c.Field("loadingSpinner", &TrellisCardHandler::loadingSpinner);
    c.Field("parentGo", &TrellisCardHandler::parentGo);
    c.Field("_WebViewTimeOut", &TrellisCardHandler::_WebViewTimeOut);
    c.Method("OnClickAttachTrellisCard",
             static_cast<void (TrellisCardHandler::*)()>(&TrellisCardHandler::OnClickAttachTrellisCard));
    c.Method("OnClickCloseTrellisSignIn", &TrellisCardHandler::OnClickCloseTrellisSignIn);
    c.Method("OnClickClose", &TrellisCardHandler::OnClickClose);
    c.Method("OnClickViewBenefits", &TrellisCardHandler::OnClickViewBenefits);
}

void TrellisCardHandler::OnClickViewTrellisCard() {
    ServerCall::Send(TrellisCardRequest::GetUserProfile({}),
                     Callback<const LoyaltyProfile&>::Function(&TrellisCardHandler::ViewTrellisCardListener));
}

void TrellisCardHandler::ViewTrellisCardListener(const LoyaltyProfile& profile) {
    // The reply is only a reference, so the screen gets a copy of its own to keep.
    operatorui::OpenPopup(kTemplate, Args{Value(std::make_shared<LoyaltyProfile>(profile))});
}

void TrellisCardHandler::OpenLinkPage(const std::string& url) {
    // Checked before the pop-up is opened, so a foreign address leaves no empty screen behind.
    if (!TrellisSignInPage::IsSignInHost(url)) {
        LogWarning(kChannel, "the card sign-in page {} is not on the sign-in host", TrellisSignInPage::ForLog(url));
        return;
    }
    auto profile = std::make_shared<LoyaltyProfile>();
    // The address is also kept in the profile, where the attach button finds it for another try.
    profile->openIdUrl = url;
    if (auto screen = operatorui::OpenPopup(kTemplate, Args{Value(profile)}))
        if (auto* card = dynamic_cast<TrellisCardHandler*>(screen.Get())) card->OnClickAttachTrellisCard(url);
}

std::vector<int> TrellisCardHandler::RankStrip(int rank, size_t count) {
    // Rounds the rank up to the end of its block of five, then goes back four to the block's first
    // rank. Rank 7 gives 1.4, rounded up to 2, so the block ends at 10 and the strip starts at 6;
    // rank 5 stays in the strip from 1. The float division matters: whole-number division would
    // cut 1.4 to 1.
    const int first = static_cast<int>(std::ceil(static_cast<float>(rank) / kRankBlock) * kRankBlock) - 4;
    std::vector<int> strip;
    for (size_t i = 0; i < count; ++i)
        strip.push_back(first + static_cast<int>(i));
    return strip;
}

void TrellisCardHandler::OnCreated() {
    BroadcastManager::AddListener({BroadcastKeys::KXUserConnect, BroadcastKeys::ClosePopup}, Ref<Component>(this));
    Show(trellisCardSignInGo, false);
    SetSpinner(false);
}

void TrellisCardHandler::OnDestroyed() {
    BroadcastManager::RemoveListener({BroadcastKeys::KXUserConnect, BroadcastKeys::ClosePopup}, Ref<Component>(this));
    // A screen that never loaded a page leaves the shared view alone, as something else may be
    // showing in it.
    if (isLoadURLCalled && WebViewPlugin::Instance()) {
        WebViewPlugin::Hide();
        WebViewPlugin::LoadAboutBlank();
        // A web game under the screen takes its page back into the shared view.
        BroadcastManager::BroadcastMessage(BroadcastKeys::ReloadGame);
    }
}

void TrellisCardHandler::SetAsset(Value, const Args& data) {
    if (data.Empty()) return;
    auto profile = data[0].As<LoyaltyProfile>();
    if (!profile) return;
    // Stored before FillCard and FillRows, which both read it.
    mProfileInfo = profile;
    operatorui::ShowText(lblChips, GorvikUtils::ConvertWesternFormat(std::string_view(profile->chips)));
    if (!profile->card) {
        Show(linkedGroup, false);
        Show(unlinkedGroup, true);
        return;
    }
    FillCard(*profile->card);
    FillRows(*profile->card);
}

void TrellisCardHandler::FillCard(const TrellisCardInfo& card) {
    const bool linked = card.IsLinked();
    Show(linkedGroup, linked);
    Show(unlinkedGroup, !linked);
    operatorui::ShowText(lblUserName, card.HolderName(mProfileInfo->displayName));
    operatorui::ShowText(lblLoyaltyCoins, GorvikUtils::ConvertWesternFormat(std::string_view(card.balance)));
    if (btnViewBenefits) btnViewBenefits->Owner()->SetActive(linked && !card.viewBenefitsLink.empty());
    if (btnAttachCard) btnAttachCard->Owner()->SetActive(!linked);
    // Rank name, number and rank strip are filled only for a linked card; SetAsset calls FillRows
    // in both cases.
    if (!linked) return;
    operatorui::ShowText(lblCardName, card.rankName);
    operatorui::ShowText(lblCardNumber, card.id);
    Show(cardDetails, !cardRanks.empty());
    // The strip is made as long as cardRanks, so the same index fits both, even where a label is
    // missing.
    const std::vector<int> strip = RankStrip(card.rank, cardRanks.size());
    for (size_t i = 0; i < cardRanks.size(); ++i) {
        if (!cardRanks[i]) continue;
        cardRanks[i]->SetText(std::to_string(strip[i]));
        // The mark under the player's own rank.
        if (Ref<Object> mark = cardRanks[i]->Owner()->FindDeep("Mark")) mark->SetActive(strip[i] == card.rank);
    }
}

void TrellisCardHandler::FillRows(const TrellisCardInfo& card) {
    if (!tblKxItems || rowTemplate.empty()) return;
    // Old rows go first, so a second SetAsset does not list the rows twice.
    for (const Ref<Object>& child : tblKxItems->Children())
        Destroy(child);
    Assets& assets = Engine::Get().GetAssets();
    for (const auto& row : card.listItemData) {
        if (!row) continue;
        Ref<Object> item = assets.Instantiate(rowTemplate, tblKxItems);
        item->SetName("CardRow_" + row->ItemKey);
        // The rows' buttons are told apart by their row's key.
        if (Ref<Object> button = item->FindDeep("RowButton")) button->SetName("RowButton_" + row->ItemKey);
        if (auto parser = item->GetInChildren<AssetParser>(true))
            parser->SetAsset(Value(Ref<Component>(this)), Args{Value(row), Value(mProfileInfo)});
    }
}

void TrellisCardHandler::SetSpinner(bool on) { Show(loadingSpinner, on); }

void TrellisCardHandler::OnClickAttachTrellisCard() {
    OnClickAttachTrellisCard(mProfileInfo ? mProfileInfo->openIdUrl : std::string());
}

void TrellisCardHandler::OnClickAttachTrellisCard(const std::string& url) {
    if (url.empty()) {
        LogInfo(kChannel, "open connect url is null or empty");
        return;
    }
    // Decorate adds the device id and the session token to the address and gives nothing for a
    // foreign host.
    auto decorated = TrellisSignInPage::Decorate(url, UserProperty::UDID_EXTERNAL(), NetNeighbours::Get().zentToken);
    if (!decorated) {
        // The query would hand the session to another host: such a page is never opened.
        LogWarning(kChannel, "the card sign-in page {} is not on the sign-in host", TrellisSignInPage::ForLog(url));
        return;
    }
    SetSpinner(true);
    Show(trellisCardSignInGo, true);
    // Each attempt may show its own failure alert, and an earlier load still waiting is stopped so
    // that two do not run at once.
    mLoadFailedShown = false;
    StopTasks("TrellisPage");
    Start(LoadWebURL(*decorated), "TrellisPage");
}

Task TrellisCardHandler::LoadWebURL(std::string url) {
    // The limit starts before the view is ready, so the time spent in Init counts towards it.
    Start(TimeoutHandler(), "TrellisTimeout");
    LogInfo(kChannel, "loading the card sign-in page {}", TrellisSignInPage::ForLog(url));
    if (!WebViewPlugin::IsInitialized()) {
        WebViewPlugin::Init(Ref<Component>(this));
        while (!WebViewPlugin::IsInitialized())
            co_await NextFrame();
    }
    // The view is shared and may have been initialised for another component, so its call-backs
    // are turned to this screen before the page loads.
    WebViewPlugin::SetCallBack(Ref<Component>(this));
    WebViewPlugin::SetScrollEnable(true);
    co_await EndOfFrame();
    if (_WebViewArea) {
        int m[4];
        ScreenMargins(*_WebViewArea, m);
        WebViewPlugin::SetMargin(m[0], m[1], m[2], m[3]);
    }
    isLoadURLCalled = true;
    // The former page's origin must not vouch for the new one; the load events set it again.
    mLoadedOrigin.clear();
    WebViewPlugin::LoadUrl(url);
}

Task TrellisCardHandler::TimeoutHandler() {
    // Cancelled under the name TrellisTimeout by a finished load or by closing the sign-in; if
    // neither comes in time, the load counts as failed.
    co_await Seconds(_WebViewTimeOut);
    OnWebViewLoadFailed();
}

void TrellisCardHandler::OnWebViewLoadFailed() {
    StopTasks("TrellisTimeout");
    // A time-out and a failed load can both end here for one attempt; the flag keeps the alert to
    // one.
    if (!mLoadFailedShown) ShowSimpleAlert(Text("LOYALTY_PAGE_FAILED"));
    mLoadFailedShown = true;
    // Closing comes before the flag is cleared, since it hides and blanks the view only while
    // isLoadURLCalled is set.
    OnClickCloseTrellisSignIn();
    isLoadURLCalled = false;
}

void TrellisCardHandler::WebViewStartLoad(const std::optional<WebViewContent>& result,
                                          const std::optional<std::string>&) {
    if (!result || !result->URL) return;
    // Noted at the start already, so a message sent before the page finishes is judged by the page
    // now in the view.
    mLoadedOrigin = OriginOf(*result->URL);
    LogInfo(kChannel, "page start {}", TrellisSignInPage::ForLog(*result->URL));
}

void TrellisCardHandler::WebViewFinishLoad(const std::optional<WebViewContent>& result,
                                           const std::optional<std::string>&) {
    if (result && result->URL) mLoadedOrigin = OriginOf(*result->URL);
    StopTasks("TrellisTimeout");
    // The player may have closed the panel while the page was loading; then the view stays hidden.
    if (trellisCardSignInGo && trellisCardSignInGo->ActiveInHierarchy()) WebViewPlugin::Show();
    SetSpinner(false);
}

void TrellisCardHandler::WebViewFailLoad(const std::optional<WebViewContent>&, const std::optional<std::string>&) {
    OnWebViewLoadFailed();
    SetSpinner(false);
}

void TrellisCardHandler::WebViewJSCallback(const std::optional<WebViewContent>& result,
                                           const std::optional<std::string>&) {
    SetSpinner(false);
    // Messages are expected as an object with a key and a value; other shapes are ignored, and
    // unknown keys are only logged.
    if (!result || !result->DataFromJS.IsObject()) return;
    const Json& data = result->DataFromJS;
    const std::string key = data["key"].Text();
    LogInfo(kChannel, "page message {}", key);
    if (key == kClose) {
        OnClickCloseTrellisSignIn();
        isLoadURLCalled = false;
        return;
    }
    if (key != kKxUser) return;
    // Only the sign-in page may link a card: the page in the view, as its load events told, not what a message says.
    if (!TrellisSignInPage::TakesTokenFrom(mLoadedOrigin, result->URL)) {
        LogWarning(kChannel, "a card token from a page off the sign-in host is dropped");
        return;
    }
    Attach(data["value"].Text());
}

void TrellisCardHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key == BroadcastKeys::ClosePopup) {
        OnClickCloseTrellisSignIn();
        isLoadURLCalled = false;
        return;
    }
    if (key != BroadcastKeys::KXUserConnect || !datas) return;
    for (const Value& item : *datas)
        if (auto* json = item.Get<Json>()) Attach((*json)["value"].Text());
}

void TrellisCardHandler::Attach(const std::string& token) {
    // Hidden before the request goes out; the panel itself stays until the answer closes the
    // screen.
    WebViewPlugin::Hide();
    LogInfo(kChannel, "Attach TrellisCard is requested ");
    ServerCall::Send(
        TrellisCardRequest::AttachTrellisCard(token, {}),
        Callback<const AttachTrellisCardResponse&>::Bind(this, &TrellisCardHandler::AttachTrellisCardListener));
}

void TrellisCardHandler::AttachTrellisCardListener(const AttachTrellisCardResponse& reply) {
    // No message means no usable answer: it is only logged, and the screen stays open.
    if (reply.message.empty()) {
        LogError(kChannel, "Attach trellis card response is empty");
        return;
    }
    // The screen is not refilled with the new card: both outcomes close it, and
    // OnClickViewTrellisCard fetches a fresh profile.
    if (reply.status == AttachTrellisCardResponse::kFailure)
        ShowSimpleAlert(reply.message);
    else
        operatorui::OpenPopup(kLinkedTemplate, Args{Value(std::make_shared<AttachTrellisCardResponse>(reply))});
    OnClickClose();
}

// Does not clear isLoadURLCalled: when OnClickClose goes on to destroy the screen, OnDestroyed
// still needs it to send ReloadGame. The load-failure and close-message paths clear it after this
// call.
void TrellisCardHandler::OnClickCloseTrellisSignIn() {
    if (!isLoadURLCalled) {
        Show(trellisCardSignInGo, false);
        return;
    }
    Show(trellisCardSignInGo, false);
    StopTasks("TrellisTimeout");
    if (WebViewPlugin::Instance()) {
        WebViewPlugin::Hide();
        WebViewPlugin::LoadAboutBlank();
    }
}

void TrellisCardHandler::OnClickClose() {
    OnClickCloseTrellisSignIn();
    Destroy(parentGo ? parentGo : Owner());
}

void TrellisCardHandler::OnClickViewBenefits() {
    const std::string link = mProfileInfo && mProfileInfo->card ? mProfileInfo->card->viewBenefitsLink : "";
    if (link.empty()) {
        LogInfo(kChannel, "URL is emplty");
        return;
    }
    // The link is opened through a hook; while none is set, the click does nothing.
    if (auto& open = MessagesNeighbours::Get().openUrl) open(link);
}

} // namespace hv
