/*
 * Describes the safari lodge folio to the conformance tables: how one is settled, what its
 * defaults are and what total they bill. The family has a single operation, which settles the
 * folio and returns its document in one call, so industryFamily takes the method directly. The
 * expected total is derived from seven of the defaults, so the two lists must be kept in step.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleFolio)(const QString&, SafariLodgeGuestFolio&, const QString&, FinancialDocument*,
                                                 QString*) = &HospitalityVault::settleSafariLodgeFolio;

inline MemberRows safariLodgeGuestFolioRows()
{
    MemberRows m;
    m.families = {
        {"safari_lodge_folios_", industryFamily(industry::kLodgeFolioPolicy, &HospitalityVault::settleSafariLodgeFolio)},
    };
    // The default status is already the settled one, in line with there being no separate check-in
    // operation among these rows.
    m.outsideDefaults = {
        {"safari_lodge_folios_", "tent_or_cottage_label", "Mara River Luxury Tent #06"},
        {"safari_lodge_folios_", "adult_guests_count", 2},
        {"safari_lodge_folios_", "child_guests_count", 1},
        {"safari_lodge_folios_", "nights_stayed", 3},
        {"safari_lodge_folios_", "adult_per_night_sharing_rate", 18000},
        {"safari_lodge_folios_", "child_per_night_rate", 9000},
        {"safari_lodge_folios_", "conservancy_park_levy_per_person_night", 4000},
        {"safari_lodge_folios_", "game_drive_and_bush_dinner_extras", 14000},
        {"safari_lodge_folios_", "status", "checked_out_settled"},
    };
    // Worked from the defaults over 3 nights: 2 adults x 18000 x 3 = 108000, 1 child x 9000 x 3 =
    // 27000, and the levy for all 3 guests, 3 x 4000 x 3 = 36000. With the 14000 extras that makes
    // 185000. The child pays the full levy, so leaving children out of it would give 173000.
    m.bookedDefaults = {{"safari_lodge_folios_", 185000, "1020"}};
    // The member pointers turn a renamed or dropped field into a compile error. The casts select
    // the gate and sample functions that take this record.
    m.names = named(&SafariLodgeGuestFolio::id, &SafariLodgeGuestFolio::tenant_id, &SafariLodgeGuestFolio::folio_number,
                    &SafariLodgeGuestFolio::guest_name_and_origin, &SafariLodgeGuestFolio::tent_or_cottage_label,
                    &SafariLodgeGuestFolio::adult_guests_count, &SafariLodgeGuestFolio::child_guests_count,
                    &SafariLodgeGuestFolio::nights_stayed, &SafariLodgeGuestFolio::adult_per_night_sharing_rate,
                    &SafariLodgeGuestFolio::child_per_night_rate,
                    &SafariLodgeGuestFolio::conservancy_park_levy_per_person_night,
                    &SafariLodgeGuestFolio::game_drive_and_bush_dinner_extras,
                    &SafariLodgeGuestFolio::receipt_doc_number, &SafariLodgeGuestFolio::status,
                    &SafariLodgeGuestFolio::currency, &SafariLodgeGuestFolio::created_at,
                    &safariLodgeGuestFolioFromJson, &safariLodgeGuestFolioToJson,
                    &HospitalityVault::getSafariLodgeFolios,
                    static_cast<bool (*)(const SafariLodgeGuestFolio&)>(&industry::passesGate),
                    static_cast<QString (*)(const SafariLodgeGuestFolio&)>(&industry::referenceSample), kSettleFolio);
    return m;
}

} // namespace zuvenika::test::conformance
