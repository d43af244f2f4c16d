#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A customer's used item taken as part-payment for a new purchase.
#define ZUVENIKA_CUSTOMER_TRADE_IN_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, trade_in_number) /* "TRD-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_id_number) /* national ID or passport, kept against theft of traded goods */ \
    F(Text, traded_item_name) \
    F(Text, serial_or_imei) \
    F(Text, condition_grade, "Grade A") /* "Grade A", "Grade B", "Grade C" */ \
    F(Number, agreed_trade_in_credit) \
    F(Number, estimated_resale_price) /* 1.25 times the credit when not given */ \
    F(Number, new_purchase_gross_amount) \
    F(Text, payment_method, "M-Pesa") /* how the net top-up is paid */ \
    F(Text, created_inventory_item_id) \
    F(Text, receipt_doc_number) /* empty when nothing was left to pay */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(CustomerTradeInRecord, customerTradeInRecordFromJson, customerTradeInRecordToJson,
                       ZUVENIKA_CUSTOMER_TRADE_IN_RECORD, kCustomerTradeIns);

} // namespace zuvenika
