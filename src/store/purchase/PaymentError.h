#pragma once
// The texts a purchase session reports to the app server and the log when it ends without a payment; the player
// sees the texts of the table instead.
namespace hv::PaymentError {
inline constexpr const char* InitProvider = "Unable to initiate provider.";
inline constexpr const char* GetReceipt = "Receipts not available on transaction complete.";
inline constexpr const char* ValidatePackage = "Unable to validate packages from provider.";
inline constexpr const char* InvalidPayment = "Transaction failed, dut to invalid payment.";
inline constexpr const char* PaymentNotAllowed = "Payment not allowed.";
inline constexpr const char* ProductNotAvailable = "Product not available in provider.";
inline constexpr const char* NoError = "Transaction failed without error message.";
inline constexpr const char* CancelByUser = "Transaction canceled by user.";
inline constexpr const char* Consume = "Unable to Consume the purchased product.";
inline constexpr const char* TransactionDetail = "Transaction detail not found.";
inline constexpr const char* FailedTransaction = "Transaction failed.";
inline constexpr const char* PaymentCanceled = "Payment canceled.";
inline constexpr const char* MandateryParameterMissing = "Mandatery parameter missing";
inline constexpr const char* ReceiptNotFound = "Receipt not found.";
inline constexpr const char* AssetNotFound = "Asset not found.";
inline constexpr const char* PaypalCredentialsMissing = "Paypal credentials missing";
inline constexpr const char* RedirectionURLMissing = "Redirection URL missing";
inline constexpr const char* LocationPermissionOrAccessDenied = "Location permission or gps access is denied";
} // namespace hv::PaymentError
