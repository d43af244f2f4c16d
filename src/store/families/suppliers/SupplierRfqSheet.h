#pragma once

#include "store/families/suppliers/SupplierRfqBid.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A request for quotation: the prices several suppliers quote for one item and quantity, compared
// so that the winning bid becomes a purchase order.
#define ZUVENIKA_SUPPLIER_RFQ_SHEET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, rfq_number) /* "RFQ-0001" */ \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, requested_qty, 1) \
    /* A bid stored as something other than an object keeps its place as a bid of defaults, so the positions an \
       award names never shift. */ \
    /* in the order entered; an award leaves the others as they are */ \
    F(Slots, bids, SupplierRfqBid, supplierRfqBidFromJson, supplierRfqBidToJson) \
    F(Text, status, "open") /* "open", "awarded" */ \
    F(Text, awarded_vendor_name) \
    F(Text, awarded_lpo_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(SupplierRfqSheet, supplierRfqSheetFromJson, supplierRfqSheetToJson, ZUVENIKA_SUPPLIER_RFQ_SHEET,
                       kSupplierRfqs);

} // namespace zuvenika
