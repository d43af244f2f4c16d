#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A supplier bill in a foreign currency, booked at one day's rate and settled at another's; the
// realised difference is foreign_amount x (booking - settlement) and is posted, not stored.
#define ZUVENIKA_FOREIGN_VENDOR_BILL_SETTLEMENT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ref_number) /* "FX-SET-0001" */ \
    F(Text, supplier_name) \
    F(Text, foreign_currency, "USD") \
    F(Number, foreign_amount) \
    F(Number, booking_spot_rate, 129) /* base units per foreign unit on the booking day */ \
    F(Number, settlement_spot_rate, 129) /* the same on the payment day; the booking rate until settled */ \
    F(Text, base_currency, AppConstants::kDefaultCurrency) \
    F(Text, status, "open_payable") /* "open_payable", "settled" */ \
    F(Text, booking_journal_number) \
    F(Text, settlement_journal_number) \
    F(Text, created_at) \
    F(Text, settled_at)
ZUVENIKA_FAMILY_RECORD(ForeignVendorBillSettlement, foreignVendorBillSettlementFromJson,
                       foreignVendorBillSettlementToJson, ZUVENIKA_FOREIGN_VENDOR_BILL_SETTLEMENT, kForeignVendorBills);

} // namespace zuvenika
