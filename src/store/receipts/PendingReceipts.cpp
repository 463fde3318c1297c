#include "store/receipts/PendingReceipts.h"
#include "app/core/PersistentObject.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/StatusDialog.h"
#include "store/receipts/PurchaseCompleteListener.h"
#include "store/receipts/RequestAppServer.h"
#include "store/receipts/TransactionInfo.h"
#include "store/receipts/UserTransactionInfo.h"

namespace hv {

HV_COMPONENT(PendingReceipts);

PendingReceipts& PendingReceipts::Instance() { return *KeepPersistent(mInstance, kObjectName); }

void PendingReceipts::Register(std::function<void()>& clearHook) {
    clearHook = [] { ClearAllPendingTransactionInfo(); };
    // A resend is a chip receipt's confirmation, answered as one; its RETRY sends it again at once.
    sendUpdate = [](Json body, std::function<void(bool)> done) {
        StatusDialog::Show();
        auto answered = HTTPResponseDelegate::Function([done](const HTTPResponse& response) {
            using Outcome = PurchaseCompleteListener::Outcome;
            const Outcome outcome = PurchaseCompleteListener::Handle(response, Session(), [] {
                if (Ref<PendingReceipts> receipts = mInstance) receipts->ResendNow();
            });
            // The server has answered for the receipt either way; an unusable answer or a failed transfer keeps it.
            if (done) done(outcome == Outcome::Confirmed || outcome == Outcome::Refused);
        });
        RequestAppServer::UpdatePendingReceipt(body, answered, UserTransactionInfo::SessionType::BUY_CHIP);
    };
}

UserTransactionInfo& PendingReceipts::Session() {
    static UserTransactionInfo session;
    return session;
}

void PendingReceipts::ResendNow() {
    if (mStatus != ReceiptUpdateStatus::IsPending || mResendOut) return;
    mPurchaseReceiptUpdateTime = 0;
    ChipPendingReceiptUpdate();
}

void PendingReceipts::OnCreated() { InitReceiptPendingStatus(); }

void PendingReceipts::KeepPending() {
    if (mStatus == ReceiptUpdateStatus::IsPending) return;
    mPurchaseReceiptUpdateTime = 0;
    InitReceiptPendingStatus();
}

void PendingReceipts::OnDestroyed() {
    if (mInstance.Get() == this) mInstance.Reset();
}

void PendingReceipts::InitReceiptPendingStatus() {
    if (!UserTransactionInfo::BuyChipReferenceID().empty() && !UserTransactionInfo::BuyChipReceipt().empty()) {
        mStatus = ReceiptUpdateStatus::IsPending;
        LogInfo("store", "a chip receipt waits for the app server");
        return;
    }
    CleanBuyChipTransactionInfo();
    mStatus = ReceiptUpdateStatus::None;
}

void PendingReceipts::CleanBuyChipTransactionInfo() {
    UserTransactionInfo::BuyChipReferenceID({});
    UserTransactionInfo::BuyChipProductID({});
    UserTransactionInfo::BuyChipReceiptID({});
    UserTransactionInfo::BuyChipReceipt({});
    UserTransactionInfo::BuyChipReceiptStatus({});
    UserTransactionInfo::BuyChipData({});
}

bool PendingReceipts::CheckPendingReceipt(Purchase purchase) {
    if (purchase == Purchase::OTHER) return false;
    ReceiptUpdateStatus status = Instance().mStatus;
    return status == ReceiptUpdateStatus::IsPending || status == ReceiptUpdateStatus::IsInProgress;
}

std::optional<std::vector<Json>> PendingReceipts::GetPendingTransactionInfo() {
    if (!CheckPendingReceipt(Purchase::NONE)) return std::nullopt;
    TransactionInfo info;
    info.TxnReceipt = UserTransactionInfo::BuyChipReceipt();
    info.TxnRefId = UserTransactionInfo::BuyChipReferenceID();
    info.TxnData = UserTransactionInfo::BuyChipData();
    return std::vector<Json>{info.ToJSON()};
}

void PendingReceipts::ClearAllPendingTransactionInfo() {
    CleanBuyChipTransactionInfo();
    // Nothing waits any more, so the engine goes too; the next use starts a new one with its clock at 0.
    if (Ref<PendingReceipts> engine = mInstance) {
        engine->mStatus = ReceiptUpdateStatus::None;
        mInstance.Reset();
        Destroy(engine->Owner());
    }
}

void PendingReceipts::OnFrame() {
    if (mStatus != ReceiptUpdateStatus::IsPending || mResendOut) return;
    if (!hasSessionToken || !hasSessionToken()) return;
    mPurchaseReceiptUpdateTime += Engine::Get().GetClock().Delta();
    if (mPurchaseReceiptUpdateTime <= kResendSeconds) return;
    mPurchaseReceiptUpdateTime = 0;
    ChipPendingReceiptUpdate();
}

void PendingReceipts::ChipPendingReceiptUpdate() {
    if (!sendUpdate) return;
    TransactionInfo info;
    info.TxnProductId = UserTransactionInfo::BuyChipProductID();
    info.TxnId = UserTransactionInfo::BuyChipReceiptID();
    info.TxnReceipt = UserTransactionInfo::BuyChipReceipt();
    info.TxnRefId = UserTransactionInfo::BuyChipReferenceID();
    info.TxnData = UserTransactionInfo::BuyChipData();
    info.TxnUserAccount = UserTransactionInfo::BuyChipReceiptUserAccount();
    Json body = Json::MakeObject();
    body.Set("txn", info.ToJSON());
    if (std::string who = provider ? provider() : std::string(); !who.empty()) body.SetText("provider", who);
    mResendOut = true;
    Ref<PendingReceipts> self(this);
    sendUpdate(body, [self](bool confirmed) {
        if (auto* receipts = self.Get()) receipts->UpdateAnswered(confirmed);
    });
}

void PendingReceipts::UpdateAnswered(bool confirmed) {
    mResendOut = false;
    // A confirmed resend ends the pending state, so that purchases are free again.
    if (confirmed) ClearAllPendingTransactionInfo();
}

} // namespace hv
