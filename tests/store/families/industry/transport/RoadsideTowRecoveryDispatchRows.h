/*
 * Puts tow dispatches into the shared tables: the billing operation and its policy, the default
 * values, the booked total and the names that must be there. The operation takes a text after the
 * record and no bool, yet it goes to industryFamily as it stands, without a lambda around it. The
 * key roadside_tow_dispatches_ connects the lists, and the function returns them in a new
 * MemberRows.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchTow)(const QString&, RoadsideTowRecoveryDispatch&, const QString&,
                                                 FinancialDocument*, QString*) = &TransportVault::dispatchAndBillTowRecovery;

inline MemberRows roadsideTowRecoveryDispatchRows()
{
    MemberRows m;
    m.families = {
        {"roadside_tow_dispatches_",
         industryFamily(industry::kTowRecoveryPolicy, &TransportVault::dispatchAndBillTowRecovery)},
    };
    // The settlement mode and status are compared as text, so their spelling here has to match the
    // stored words exactly, underscores included. Only the place text needs fromUtf8, for its
    // middle dot.
    m.outsideDefaults = {
        {"roadside_tow_dispatches_", "broken_vehicle_plate_and_location", QString::fromUtf8("KDL 712M · Mai Mahiu Escarpment")},
        {"roadside_tow_dispatches_", "base_hookup_fee", 6500},
        {"roadside_tow_dispatches_", "winch_extraction_fee", 4500},
        {"roadside_tow_dispatches_", "loaded_tow_distance_km", 55},
        {"roadside_tow_dispatches_", "rate_per_loaded_km", 200},
        {"roadside_tow_dispatches_", "settlement_mode", "insurer_claim_invoice"},
        {"roadside_tow_dispatches_", "status", "recovered_billed"},
    };
    // The hookup fee 6500, the winch fee 4500 and 55 km x 200 = 11000 add up to 22000. The
    // distance is the loaded one, and both fees are flat.
    m.bookedDefaults = {{"roadside_tow_dispatches_", 22000, "1100"}};
    // The fields are named through their class, so a renamed one stops the build. The casts settle
    // which passesGate and referenceSample are meant, since other records have functions of the
    // same names.
    m.names = named(&RoadsideTowRecoveryDispatch::id, &RoadsideTowRecoveryDispatch::tenant_id,
                    &RoadsideTowRecoveryDispatch::dispatch_number,
                    &RoadsideTowRecoveryDispatch::vehicle_owner_or_insurer,
                    &RoadsideTowRecoveryDispatch::broken_vehicle_plate_and_location,
                    &RoadsideTowRecoveryDispatch::base_hookup_fee, &RoadsideTowRecoveryDispatch::winch_extraction_fee,
                    &RoadsideTowRecoveryDispatch::loaded_tow_distance_km,
                    &RoadsideTowRecoveryDispatch::rate_per_loaded_km, &RoadsideTowRecoveryDispatch::settlement_mode,
                    &RoadsideTowRecoveryDispatch::doc_number, &RoadsideTowRecoveryDispatch::status,
                    &RoadsideTowRecoveryDispatch::currency, &RoadsideTowRecoveryDispatch::created_at,
                    &roadsideTowRecoveryDispatchFromJson, &roadsideTowRecoveryDispatchToJson,
                    &TransportVault::getRoadsideTowDispatches,
                    static_cast<bool (*)(const RoadsideTowRecoveryDispatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const RoadsideTowRecoveryDispatch&)>(&industry::referenceSample),
                    kDispatchTow);
    return m;
}

} // namespace zuvenika::test::conformance
