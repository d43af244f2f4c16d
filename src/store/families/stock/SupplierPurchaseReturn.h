#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// Goods sent back to a supplier with a debit note, settled against unpaid bills or refunded.
#define ZUVENIKA_SUPPLIER_PURCHASE_RETURN(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, return_number) /* "PRN-0001": also counts the returns quality control appends */ \
    F(Text, vendor_id) \
    F(Text, vendor_name) \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, sku) \
    F(Text, unit, "pcs") \
    F(Number, qty_returned) \
    F(Number, unit_cost) \
    F(Number, total_return_amount) \
    F(Text, settlement_mode, "ap_credit_offset") /* "ap_credit_offset" or "cash_refund" */ \
    F(Text, reason) \
    F(Text, journal_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(SupplierPurchaseReturn, supplierPurchaseReturnFromJson, supplierPurchaseReturnToJson,
                       ZUVENIKA_SUPPLIER_PURCHASE_RETURN, kSupplierPurchaseReturns);

} // namespace zuvenika
