#include "store/receipts/UserTransactionInfo.h"
#include "app/core/ProtectedText.h"

namespace hv {

std::string UserTransactionInfo::Get(std::string_view key) { return ProtectedText::Get(key); }

void UserTransactionInfo::Set(std::string_view key, const std::string& value) { ProtectedText::Set(key, value); }

} // namespace hv
