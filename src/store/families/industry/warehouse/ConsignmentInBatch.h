#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kConsignmentInBatchActive[] = "active";
inline constexpr char kConsignmentInBatchSettledClosed[] = "settled_closed";

// Goods a consignor leaves with the shop, nothing payable up front: received into the catalogue's
// stock at once, paid for batch by batch as the units sell.
#define ZUVENIKA_CONSIGNMENT_IN_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "CSG-IN-0001" */ \
    F(Text, supplier_name) /* the consignor */ \
    F(Text, item_id)       /* the catalogue item that holds the stock, once received */ \
    F(Text, item_name) \
    F(Number, qty_received) \
    F(Number, qty_sold_settled) \
    F(Number, qty_returned_unsold) /* no longer owed */ \
    F(Number, supplier_payout_per_unit) \
    F(Number, retail_selling_price) /* 1.3 × the payout when none is given */ \
    F(Text, last_settlement_bill_ref) \
    F(Text, status, kConsignmentInBatchActive) /* or "settled_closed" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(ConsignmentInBatch, consignmentInBatchFromJson, consignmentInBatchToJson,
                       ZUVENIKA_CONSIGNMENT_IN_BATCH, kConsignmentInBatches, kConsignmentInPolicy);

// The units received that are neither settled nor handed back, never below 0.
double consignmentUnsettledUnits(const ConsignmentInBatch& batch);

} // namespace zuvenika
