#pragma once

#include "store/frame/FamilyRecord.h"

namespace zuvenika {

// One supplier's quote on a request for quotation.
#define ZUVENIKA_SUPPLIER_RFQ_BID(F) \
    F(Text, vendor_id) \
    F(Text, vendor_name) /* the counterparty of the purchase order when awarded */ \
    F(Number, quoted_unit_cost) \
    F(Whole, delivery_days, 1) /* the lead time quoted */ \
    F(Text, notes)
ZUVENIKA_RECORD_STRUCT(SupplierRfqBid, supplierRfqBidFromJson, supplierRfqBidToJson, ZUVENIKA_SUPPLIER_RFQ_BID);

} // namespace zuvenika
