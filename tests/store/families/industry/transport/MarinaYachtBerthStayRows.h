/*
 * Ties the berth stay record to the operation and policy that bill it, the values expected of a
 * default record, the total those values come to, and the names that must exist. One function
 * fills a fresh MemberRows and returns it by value, so calls share no state. The key
 * marina_yacht_berths_ joins the three lists and is plain text, so a misspelt key still compiles.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleBerth)(const QString&, MarinaYachtBerthStay&, bool, const QString&,
                                                 FinancialDocument*,
                                                 QString*) = &TransportVault::settleMarinaBerthAndClearDeparture;

inline MemberRows marinaYachtBerthStayRows()
{
    MemberRows m;
    m.families = {
        {"marina_yacht_berths_",
         industryFamily(industry::kMarinaBerthPolicy, &TransportVault::settleMarinaBerthAndClearDeparture)},
    };
    // The column names are text as well: renaming a field of the record breaks the build at
    // m.names below, but not here, so these rows have to be changed by hand. The pier text holds a
    // middle dot, which is outside ASCII, hence fromUtf8.
    m.outsideDefaults = {
        {"marina_yacht_berths_", "berth_pier_and_slip", QString::fromUtf8("Kilifi Pier A · Slip 08")},
        {"marina_yacht_berths_", "vessel_length_overall_ft", 42},
        {"marina_yacht_berths_", "mooring_nights", 5},
        {"marina_yacht_berths_", "rate_per_foot_per_night", 120},
        {"marina_yacht_berths_", "shore_power_kwh_used", 150},
        {"marina_yacht_berths_", "rate_per_shore_kwh", 35},
        {"marina_yacht_berths_", "slipway_haul_out_fee", 18000},
        {"marina_yacht_berths_", "harbor_master_clearance_ref", ""},
        {"marina_yacht_berths_", "status", "cleared_departed"},
    };
    // The total follows from the rows above: 42 ft x 5 nights x 120 = 25200, shore power 150 x 35
    // = 5250, and the slipway fee 18000 make 48450. Change one of those figures and this one must
    // move too.
    m.bookedDefaults = {{"marina_yacht_berths_", 48450, "1020"}};
    m.names = named(&MarinaYachtBerthStay::id, &MarinaYachtBerthStay::tenant_id,
                    &MarinaYachtBerthStay::berth_ticket_number, &MarinaYachtBerthStay::vessel_name_and_captain,
                    &MarinaYachtBerthStay::berth_pier_and_slip, &MarinaYachtBerthStay::vessel_length_overall_ft,
                    &MarinaYachtBerthStay::mooring_nights, &MarinaYachtBerthStay::rate_per_foot_per_night,
                    &MarinaYachtBerthStay::shore_power_kwh_used, &MarinaYachtBerthStay::rate_per_shore_kwh,
                    &MarinaYachtBerthStay::slipway_haul_out_fee, &MarinaYachtBerthStay::harbor_master_clearance_ref,
                    &MarinaYachtBerthStay::receipt_doc_number, &MarinaYachtBerthStay::status,
                    &MarinaYachtBerthStay::currency, &MarinaYachtBerthStay::created_at, &marinaYachtBerthStayFromJson,
                    &marinaYachtBerthStayToJson, &TransportVault::getMarinaYachtBerthStays,
                    static_cast<bool (*)(const MarinaYachtBerthStay&)>(&industry::passesGate),
                    static_cast<QString (*)(const MarinaYachtBerthStay&)>(&industry::referenceSample), kSettleBerth);
    return m;
}

} // namespace zuvenika::test::conformance
