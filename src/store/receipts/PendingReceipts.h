#pragma once
// The chip receipt that the app server has not confirmed. It becomes pending when the client starts with a stored
// reference and receipt (the app closed before the confirmation); while pending it blocks new chip purchases,
// travels with every sign-in as "txnReconcile", and is resent every 300 s while a session token is stored. It ends
// when a sign-in that carried it is accepted, or when the server confirms a resend.
//
// Lives on the persistent object "PendingReceipts", made on first use of Instance() and destroyed when the pending
// receipt is cleared.
#include "base/Json.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <functional>
#include <optional>
#include <vector>

namespace hv {

class UserTransactionInfo;

class PendingReceipts final : public Component {
public:
    static constexpr const char* kObjectName = "PendingReceipts";
    static constexpr double kResendSeconds = 300;

    enum class ReceiptUpdateStatus { None = 0, IsPending = 1, IsInProgress = 2, NoReceipt = 3 };
    /// The purchase a check is made for; the chip purchases are the ones a pending receipt blocks.
    enum class Purchase { NONE, BUY_CHIP, BREAK_THE_BANK, OTHER };

    static void Describe(Class<PendingReceipts>&) {}

    static PendingReceipts& Instance();
    /// Points the REST client's receipt hook here; `clearHook` receives the clearing for the session service.
    static void Register(std::function<void()>& clearHook);

    static std::optional<std::vector<Json>> GetPendingTransactionInfo();
    static void ClearAllPendingTransactionInfo();
    static bool CheckPendingReceipt(Purchase purchase);
    ReceiptUpdateStatus Status() const { return mStatus; }
    /// A purchase session ended with a receipt the app server has not answered for: from now it is pending, as if
    /// the app had started with it.
    void KeepPending();
    /// Resends the pending receipt now, unless one is on its way (the RETRY of a failed confirmation).
    void ResendNow();
    /// The purchase values that a resend's confirmation reports (the chips added, the balance).
    static UserTransactionInfo& Session();

    /// Sends the resend body ({"txn", "provider"}) and reports whether the server answered for the receipt
    /// (confirmed or refused it). Register
    /// points it at the app server's receipt confirmation; tests set it to answer themselves.
    static inline std::function<void(Json body, std::function<void(bool confirmed)> done)> sendUpdate;
    /// The signed-in provider and whether a session token is stored.
    static inline std::function<std::string()> provider;
    static inline std::function<bool()> hasSessionToken;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void InitReceiptPendingStatus();
    static void CleanBuyChipTransactionInfo();
    void ChipPendingReceiptUpdate();
    void UpdateAnswered(bool confirmed);

    ReceiptUpdateStatus mStatus = ReceiptUpdateStatus::None;
    double mPurchaseReceiptUpdateTime = 0;
    bool mResendOut = false;
    static inline Ref<PendingReceipts> mInstance;
};

} // namespace hv
