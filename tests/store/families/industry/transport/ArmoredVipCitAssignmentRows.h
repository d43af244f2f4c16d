/*
 * Supplies the expected values for the VIP escort record to table-driven tests and pins its
 * interface while compiling. The builder fills one MemberRows: a family entry joins a string key
 * to the billing policy and the operation, the default rows and the booked total repeat that key,
 * and a name list takes the addresses of fields and functions. The key and field strings are plain
 * text the compiler can't check, whereas a renamed member breaks the name list.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearEscort)(const QString&, ArmoredVipCitAssignment&, bool, const QString&,
                                                 FinancialDocument*, QString*) = &TransportVault::clearPsraAndBillVipEscort;

// Being inline, the builder can sit in a header that several test sources include without a
// duplicate definition at link time.
inline MemberRows armoredVipCitAssignmentRows()
{
    MemberRows m;
    m.families = {
        {"armored_vip_cit_assignments_", industryFamily(industry::kVipEscortPolicy, &TransportVault::clearPsraAndBillVipEscort)},
    };
    // The order number, client, receipt number, currency, ids and creation time have no row, so no
    // default is stated for them here.
    m.outsideDefaults = {
        {"armored_vip_cit_assignments_", "armored_fleet_and_route_spec", "B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards"},
        {"armored_vip_cit_assignments_", "escort_shifts_billed", 5},
        {"armored_vip_cit_assignments_", "rate_per_shift", 64000},
        {"armored_vip_cit_assignments_", "armored_vault_insurance_fee", 45000},
        {"armored_vip_cit_assignments_", "psra_licensed_and_briefed", false},
        {"armored_vip_cit_assignments_", "psra_guard_clearance_ref", ""},
        {"armored_vip_cit_assignments_", "status", "psra_cleared_escort_settled"},
    };
    // The total follows from the defaults above: 5 shifts x 64000 = 320000, plus the 45000
    // insurance fee, gives 365000. It is a literal, so a change to one of those three rows has to
    // be carried over by hand.
    m.bookedDefaults = {{"armored_vip_cit_assignments_", 365000, "1010"}};
    // passesGate and referenceSample take several record types, so each cast names the parameter
    // type and thereby picks the one for this record.
    m.names = named(&ArmoredVipCitAssignment::id, &ArmoredVipCitAssignment::tenant_id,
                    &ArmoredVipCitAssignment::escort_order_number, &ArmoredVipCitAssignment::bank_or_diplomatic_client,
                    &ArmoredVipCitAssignment::armored_fleet_and_route_spec,
                    &ArmoredVipCitAssignment::escort_shifts_billed, &ArmoredVipCitAssignment::rate_per_shift,
                    &ArmoredVipCitAssignment::armored_vault_insurance_fee,
                    &ArmoredVipCitAssignment::psra_licensed_and_briefed,
                    &ArmoredVipCitAssignment::psra_guard_clearance_ref, &ArmoredVipCitAssignment::receipt_doc_number,
                    &ArmoredVipCitAssignment::status, &ArmoredVipCitAssignment::currency,
                    &ArmoredVipCitAssignment::created_at, &armoredVipCitAssignmentFromJson,
                    &armoredVipCitAssignmentToJson, &TransportVault::getArmoredVipCitAssignments,
                    static_cast<bool (*)(const ArmoredVipCitAssignment&)>(&industry::passesGate),
                    static_cast<QString (*)(const ArmoredVipCitAssignment&)>(&industry::referenceSample), kClearEscort);
    return m;
}

} // namespace zuvenika::test::conformance
