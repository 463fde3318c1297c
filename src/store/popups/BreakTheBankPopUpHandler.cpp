/*
 * Asks the app server for the piggy bank offer, opens the pop-up from the answer and passes its
 * package to the purchase engine on a tap. The answer arrives in a free function, before a pop-up
 * exists, so the end time waits in the static endsAt. OpenOffer sets the pop-up's data first and
 * calls FillProductInfo last, which writes the labels and starts the countdown. The engine's
 * callbacks are bound on the tap and cleared when the pop-up is destroyed.
 */
#include "store/popups/BreakTheBankPopUpHandler.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/HTTPResponse.h"
#include "store/balance/Currency.h"
#include "store/popups/ChipText.h"
#include "store/products/ProductInfo.h"
#include "store/purchase/InAppPurchase.h"
#include "store/receipts/RequestAppServer.h"
#include <algorithm>
#include <fmt/format.h>

namespace hv {

HV_COMPONENT(BreakTheBankPopUpHandler);

namespace {

// Turns the server's answer into an open pop-up. An alert in the answer is shown in place of the
// offer. The currency's code and symbol are written onto the package, because the payment sheet
// gets the package alone and would otherwise fall back to "$".
void OpenOffer(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.alertinfo) return AlertDialog::CreateServerAlert(response.alertinfo);
    // Only a 200 answer is parsed; any other status leaves an empty Json for the lookups below.
    Json answer = response.httpStatusCode == 200 ? Json::Parse(response.responseData) : Json();
    auto package = ProductInfo::Parse(answer["productPackage"]);
    auto currency = Currency::Parse(answer["currency"]);
    const std::string saved = answer["coinSaved"].Text();
    auto manager = ZentSceneManager::LocalInstance();
    // An offer without its package, currency or savings opens nothing.
    if (!package || !package->IsSellable() || !currency || saved.empty() || !manager || !manager->PopupCanvas()) return;
    package->CurrencyCode = currency->CurrencyCode;
    package->CurrencySymbol = currency->CurrencySymbol;
    Ref<Object> popup =
        Engine::Get().GetAssets().Instantiate(BreakTheBankPopUpHandler::kTemplate, manager->PopupCanvas());
    auto handler = popup ? popup->Get<BreakTheBankPopUpHandler>() : Ref<BreakTheBankPopUpHandler>();
    if (!handler) return;
    handler->package = package;
    handler->currency = currency;
    handler->coinsSaved = saved;
    handler->percentageOfChips = answer["savePercentage"].Text();
    // The end is a moment on the running clock, so time spent waiting for the answer is already
    // taken off: an end at 500 with the clock at 380 leaves 120 seconds. An end that was never set
    // gives 0, which means no countdown.
    const double endsAt = BreakTheBankPopUpHandler::endsAt;
    handler->timeInSeconds = endsAt > 0 ? endsAt - Engine::Get().GetClock().RealSinceStart() : 0;
    handler->FillProductInfo();
}

} // namespace

void BreakTheBankPopUpHandler::Describe(Class<BreakTheBankPopUpHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_CoinSaved", &BreakTheBankPopUpHandler::_CoinSaved);
    c.Field("_OrginalPrice", &BreakTheBankPopUpHandler::_OrginalPrice);
    c.Field("_NewPrice", &BreakTheBankPopUpHandler::_NewPrice);
    c.Field("_BreakTheBankLable", &BreakTheBankPopUpHandler::_BreakTheBankLable);
    c.Field("_lblSpinPercentage", &BreakTheBankPopUpHandler::_lblSpinPercentage);
    c.Field("_ValueStr", &BreakTheBankPopUpHandler::_ValueStr);
    c.Field("piggyBankCounter", &BreakTheBankPopUpHandler::piggyBankCounter);
    c.Method("OnBreakTheBankBtn", &BreakTheBankPopUpHandler::OnBreakTheBankBtn);
    c.Method("OnCloseBtn", &BreakTheBankPopUpHandler::OnCloseBtn);
}

// Fractions are cut off and negative values count as 0: 125.9 gives "2:05" and -3 gives "0:00".
std::string BreakTheBankPopUpHandler::TimeLeft(double seconds) {
    const auto whole = static_cast<long>(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void BreakTheBankPopUpHandler::RequestBreakTheBank(double piggybankTimer) {
    // Stored as a moment and not as a length, so a later request without a timer still counts down
    // to the same end.
    if (piggybankTimer > 0) endsAt = Engine::Get().GetClock().RealSinceStart() + piggybankTimer;
    StatusDialog::Show();
    RequestAppServer::Send(URIList::BREAK_THE_BANK,
                           Json::MakeObject().SetText("provider", InAppPurchase::kDefaultProvider),
                           HTTPResponseDelegate::Function(&OpenOffer));
}

// Needs both package and currency and does nothing without them. Labels whose value is absent keep
// the text they have.
void BreakTheBankPopUpHandler::FillProductInfo() {
    if (!package || !currency) return;
    const std::string symbol = currency->CurrencySymbol.value_or("");
    const std::string value = Engine::Get().GetTexts().Get(_ValueStr.empty() ? "VALUE" : _ValueStr);
    // With the symbol "$" and an old price of "9.99" the label reads "<s>$9.99</s>", a space and
    // the text found for the key.
    if (package->orgprice) SetText(_OrginalPrice, "<s>" + symbol + *package->orgprice + "</s> " + value);
    SetText(_NewPrice, symbol + package->price.value_or(""));
    SetText(_BreakTheBankLable, symbol + package->price.value_or(""));
    if (!coinsSaved.empty()) SetText(_CoinSaved, ChipText(coinsSaved));
    if (!percentageOfChips.empty()) SetText(_lblSpinPercentage, percentageOfChips + "%");
    // The counter is hidden when no time is left to show, and the countdown is then not started
    // either.
    if (piggyBankCounter) piggyBankCounter->Owner()->SetActive(timeInSeconds > 0);
    if (timeInSeconds > 0) Start(CountDown());
}

// Shows the time, waits a second, then subtracts it. Starting from 2.5 it shows "0:02", "0:01" and
// "0:00", and closes after the third wait, when the rest is -0.5.
Task BreakTheBankPopUpHandler::CountDown() {
    while (timeInSeconds > 0) {
        SetText(piggyBankCounter, Engine::Get().GetTexts().Get("PIGGY_ENDS") + " " + TimeLeft(timeInSeconds));
        co_await Seconds(1);
        timeInSeconds -= 1;
    }
    Close(); // the offer has ended
}

// Points the engine's four payment callbacks at this pop-up, replacing what was set there.
// mRegistered records this, so that PaymentDeInit knows there is something to undo.
void BreakTheBankPopUpHandler::Register() {
    auto& engine = InAppPurchase::Instance();
    using P = BreakTheBankPopUpHandler;
    engine.paymentInitFailed = Callback<int, std::shared_ptr<AlertDialogInfo>>::Bind(this, &P::PaymentInitFailed);
    engine.paymentFailed = Callback<int, std::shared_ptr<AlertDialogInfo>>::Bind(this, &P::PaymentFailed);
    engine.paymentCompleted = Callback<int, std::string>::Bind(this, &P::PaymentCompleted);
    engine.paymentCancled = Callback<std::string>::Bind(this, &P::PaymentCancelled);
    mRegistered = true;
}

// Registers before Init, so that a result reported during that call already reaches this pop-up.
void BreakTheBankPopUpHandler::OnBreakTheBankBtn() {
    if (!package) return;
    Register();
    InAppPurchase::Instance().Init(TransactionType::BUY_CHIP, TransactionMethod::BREAK_THE_BANK, {}, {}, package);
}

void BreakTheBankPopUpHandler::OnCloseBtn() { Close(); }

// With an alert the offer stays open behind it; without one there is nothing to tell the player
// and the offer closes. The busy dialog goes in both cases.
void BreakTheBankPopUpHandler::PaymentInitFailed(int, std::shared_ptr<AlertDialogInfo> alert) {
    if (alert)
        AlertDialog::CreateServerAlert(alert);
    else
        Close();
    StatusDialog::Hide();
}

void BreakTheBankPopUpHandler::PaymentFailed(int, std::shared_ptr<AlertDialogInfo> alert) {
    if (alert) return AlertDialog::CreateServerAlert(alert);
    Close();
    StatusDialog::Hide();
}

// The engine must not keep callbacks bound to a destroyed pop-up. A pop-up that never registered
// leaves them alone, since they may belong to another screen, and the Exists check keeps Instance
// from being called once the engine is gone.
void BreakTheBankPopUpHandler::PaymentDeInit() {
    if (mRegistered && InAppPurchase::Exists()) InAppPurchase::Instance().ClearCallbacks();
}

void BreakTheBankPopUpHandler::OnDestroyed() { PaymentDeInit(); }

} // namespace hv
