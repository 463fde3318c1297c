#include "store/receipts/PurchaseCompleteListener.h"
#include "app/config/Constants.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "base/Json.h"
#include "base/Text.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/Wallet.h"
#include "store/receipts/UserTransactionInfo.h"
#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace hv {

namespace {

constexpr std::array kRetriedHttpCodes = {400, 404, 408, 500, 503};
constexpr const char* kRetry = "RETRY";
constexpr const char* kBack = "BACK";

bool AsksForRetry(const HTTPResponse& response, const AlertDialogInfo& alert) {
    const bool httpFailure = std::ranges::find(kRetriedHttpCodes, response.httpStatusCode) != kRetriedHttpCodes.end();
    return httpFailure || (alert.message && alert.message->Code == AlertMessageCode::SYSTEM_FAIL);
}

void ShowRetry(const AlertDialogInfo& alert, std::function<void()> retry) {
    std::string text = alert.message ? alert.message->Value : std::string();
    if (text.empty()) text = Constants::ERROR_UNABLE_TO_UPDATE_RECEIPT;
    auto again = AlertDialogInfo::GetSimpleAlertWithActions(
        text, "", AlertResponseDelegate::Function([retry](const std::shared_ptr<AlertDialogInfo>& answer) {
            if (retry && answer && answer->command == kRetry) retry();
        }),
        {AlertDialogAction(AlertButton::RETRY(), kRetry)});
    AlertDialog::Create(again);
}

void ApplyWallet(const Wallet& wallet, UserTransactionInfo& session) {
    if (wallet.Chips && wallet.Chips->Balance > 0) {
        session.AddedValue = wallet.Chips->ChipsPurchased.value_or("");
        session.Balance(fmt::format("{}", wallet.Chips->Balance));
    }
    if (wallet.LoyaltyCoin && !Trim(wallet.LoyaltyCoin->Balance.value_or("")).empty())
        BroadcastManager::BroadcastMessage(BroadcastKeys::LoyaltyBalance,
                                           Args{Value(BalanceUpdate::Of(*wallet.LoyaltyCoin->Balance))});
}

} // namespace

PurchaseCompleteListener::Outcome
PurchaseCompleteListener::Handle(const HTTPResponse& response, UserTransactionInfo& session,
                                 std::function<void()> retry, AlertResponseDelegate commands,
                                 std::function<void(const std::shared_ptr<AlertDialogInfo>&)> ownAlert) {
    StatusDialog::Hide();
    const auto& alert = response.alertinfo;
    if (alert && AsksForRetry(response, *alert)) {
        ShowRetry(*alert, std::move(retry));
        return Outcome::Undelivered;
    }
    if (alert && alert->type == AlertMessageType::ERROR) {
        if (alert->message && !alert->message->Actions.empty() && alert->message->Actions.front().Command.empty())
            alert->message->Actions.front().Command = kBack;
        const bool lostSession = alert->message && alert->message->Code == AlertMessageCode::AUTH_FAIL;
        if (commands && !lostSession) alert->actionCB = commands;
        AlertDialog::CreateServerAlert(alert);
        return lostSession ? Outcome::Undelivered : Outcome::Refused;
    }
    Json answer = Json::Parse(response.responseData);
    if (response.httpStatusCode != 200 || !answer.IsObject()) return Outcome::Unusable;
    if (auto wallet = Wallet::Parse(answer["wallet"])) ApplyWallet(*wallet, session);
    if (auto own = answer.Has("alert") ? AlertDialogInfo::Parse(answer["alert"]) : nullptr) {
        own->data = Json::FromText(response.responseData);
        if (ownAlert)
            ownAlert(own);
        else
            AlertDialog::Create(own);
    }
    return Outcome::Confirmed;
}

} // namespace hv
