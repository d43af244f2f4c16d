#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows carpetRugCleaningTicketRows()
{
    MemberRows m;
    m.families = {
        {"carpet_rug_cleaning_tickets_",
         industryFamily(industry::kCarpetRugPolicy, &HospitalityVault::intakeVerifyAndBillCarpetRug)},
    };
    m.outsideDefaults = {
        {"carpet_rug_cleaning_tickets_", "rug_material_and_roll_tag", QString::fromUtf8("Persian Wool Rug · ROLL-104")},
        {"carpet_rug_cleaning_tickets_", "area_sq_feet", 120},
        {"carpet_rug_cleaning_tickets_", "rate_per_sq_foot", 85},
        {"carpet_rug_cleaning_tickets_", "stain_treatment_addon", 1500},
        {"carpet_rug_cleaning_tickets_", "pre_wash_inspection_signed", false},
        {"carpet_rug_cleaning_tickets_", "status", "washed_tagged_ready"},
    };
    m.bookedDefaults = {{"carpet_rug_cleaning_tickets_", 11700, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
