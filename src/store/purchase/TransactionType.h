#pragma once
// A purchase session's kind, how it was started and where it stands.
#include "base/EnumNames.h"

namespace hv {

enum class TransactionType { NONE = 0, BUY_CHIP = 1, ADD_FUND = 2, BREAK_THE_BANK = 3, BUY = 4 };
HV_ENUM_NAMES(TransactionType, NONE, BUY_CHIP, ADD_FUND, BREAK_THE_BANK, BUY)

enum class TransactionMethod { NONE = 0, BUY_CHIP = 1, BREAK_THE_BANK = 3, SPECIAL_OFFER = 4, STORE_RMG = 5, BUY = 6 };

enum class TransactionStatus {
    NONE = 0,
    INITIATE_INPROGRESS = 1,
    INITIATE_SUCCESS = 2,
    INITIATE_FAILED = 3,
    GET_PRODUCTS_INPROGRESS = 4,
    GET_PRODUCTS_SUCCESS = 5,
    GET_PRODUCTS_FAILED = 6,
    PAYMENT_INPROGRESS = 7,
    PAYMENT_SUCCESS = 8,
    PAYMENT_FAILED = 9,
    PAYMENT_CANCEL_INPROGRESS = 10,
    PAYMENT_CANCEL_COMPLETED = 11,
    CHECK_PENDING_RECEIPT_INITIATE_INPROGRESS = 12,
    CHECK_PENDING_RECEIPT_INITIATE_COMPLETE = 13,
    CHECK_PENDING_RECEIPT_INPROGRESS = 14,
    CHECK_PENDING_RECEIPT_COMPLETE = 15,
    CHECK_PENDING_RECEIPT_FAILED = 16,
};

} // namespace hv
