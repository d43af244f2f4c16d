#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// One dip of a fuel, LPG or water tank: the opening dip, deliveries and metered sales give the book
// closing, compared with the closing dip; a shortage beyond the tolerance is abnormal shrinkage.
#define ZUVENIKA_BULK_TANK_DIP_RECONCILIATION(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, dip_number) /* "TNK-DIP-0001" */ \
    F(Text, tank_name) \
    F(Number, opening_dip_liters) \
    F(Number, deliveries_added_liters) \
    F(Number, metered_dispensed_liters) \
    F(Number, closing_physical_dip_liters) \
    F(Number, unit_cost_per_liter, 180) /* kept only */ \
    F(Number, allowed_tolerance_liters, 15) /* a shortage still accepted; its absolute value counts */ \
    F(Text, inspector_name) /* whoever is signed in, when left blank */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, recorded_at)
ZUVENIKA_POLICY_RECORD(BulkTankDipReconciliation, bulkTankDipReconciliationFromJson, bulkTankDipReconciliationToJson,
                       ZUVENIKA_BULK_TANK_DIP_RECONCILIATION, kBulkTankDipLogs, kTankDipPolicy);

// The book closing: opening plus deliveries less metered sales, never below 0.
double tankDipExpectedLiters(const BulkTankDipReconciliation& dip);
// A shortage (closing dip below the book) beyond the tolerance by more than a millionth of a litre;
// a gain never is. The desk marks each dip by the same test.
bool tankDipShrinkage(const BulkTankDipReconciliation& dip);

} // namespace zuvenika
