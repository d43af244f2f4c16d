#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCheckOutGear)(const QString&, StudioGearRentalCheckout&, const QString&,
                                                  FinancialDocument*, QString*) = &HospitalityVault::checkOutStudioGearKit;
inline bool (VaultDatabase::*const kReturnGear)(const QString&, const QString&, int, double, const QString&,
                                                FinancialDocument*,
                                                QString*) = &HospitalityVault::returnStudioGearAndSettleCharges;

inline MemberRows studioGearRentalCheckoutRows()
{
    MemberRows m;
    m.families = {
        {"studio_gear_rentals_",
         industryFamilyCalling(industry::kStudioGearPolicy,
                               [](VaultDatabase& db, const QString& tenant, StudioGearRentalCheckout& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HospitalityVault>(db).checkOutStudioGearKit(tenant, r, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"studio_gear_rentals_", "gear_kit_and_serials", "Cinema camera body + 24-70 zoom lens + 600 W light"},
        {"studio_gear_rentals_", "rental_days_booked", 3},
        {"studio_gear_rentals_", "daily_rental_rate", 18000},
        {"studio_gear_rentals_", "security_deposit_held", 30000},
        {"studio_gear_rentals_", "late_return_days", 0},
        {"studio_gear_rentals_", "status", "checked_out"},
    };
    m.names = named(&studioGearRentalCheckoutFromJson, &studioGearRentalCheckoutToJson,
                    &HospitalityVault::getStudioGearRentals, &studioGearExtraCharge, &studioGearRefundableDeposit,
                    kCheckOutGear, kReturnGear);
    return m;
}

} // namespace zuvenika::test::conformance
