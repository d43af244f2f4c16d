#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kThirdPartyPalletStorageLotInStorage[] = "in_storage";
inline constexpr char kThirdPartyPalletStorageLotReleasedBilled[] = "released_billed";

// A depositor's pallets or bags kept in the cold store or grain warehouse, invoiced once on
// release for the days stored at a rate per unit per day, plus the handling fee.
#define ZUVENIKA_THIRD_PARTY_PALLET_STORAGE_LOT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, storage_lot_number) /* "WHS-STR-0001" */ \
    F(Text, depositor_client_name) \
    F(Text, commodity_description) \
    F(Number, pallet_or_bag_count, 20) \
    F(Whole, storage_days, 15, 1) /* the days billed; set at release */ \
    F(Number, rate_per_unit_per_day, 60) \
    F(Number, in_out_handling_fee, 4000) \
    F(Text, billed_invoice_number) \
    F(Text, status, kThirdPartyPalletStorageLotInStorage) /* or "released_billed" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(ThirdPartyPalletStorageLot, thirdPartyPalletStorageLotFromJson, thirdPartyPalletStorageLotToJson,
                       ZUVENIKA_THIRD_PARTY_PALLET_STORAGE_LOT, kThirdPartyStorageLots, kStorageLotPolicy);

// The storage charge: the rate for each unit (a negative count as 0) for each day (at least one).
double storageLotCharge(const ThirdPartyPalletStorageLot& lot);

} // namespace zuvenika
