#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCleanRug)(const QString&, CarpetRugCleaningTicket&, bool, const QString&,
                                              FinancialDocument*, QString*) = &HospitalityVault::intakeVerifyAndBillCarpetRug;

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
    m.names = named(&CarpetRugCleaningTicket::id, &CarpetRugCleaningTicket::tenant_id,
                    &CarpetRugCleaningTicket::ticket_number, &CarpetRugCleaningTicket::client_name_and_phone,
                    &CarpetRugCleaningTicket::rug_material_and_roll_tag, &CarpetRugCleaningTicket::area_sq_feet,
                    &CarpetRugCleaningTicket::rate_per_sq_foot, &CarpetRugCleaningTicket::stain_treatment_addon,
                    &CarpetRugCleaningTicket::pre_wash_inspection_signed, &CarpetRugCleaningTicket::receipt_doc_number,
                    &CarpetRugCleaningTicket::status, &CarpetRugCleaningTicket::currency,
                    &CarpetRugCleaningTicket::created_at, &carpetRugCleaningTicketFromJson,
                    &carpetRugCleaningTicketToJson, &HospitalityVault::getCarpetRugCleaningTickets,
                    static_cast<bool (*)(const CarpetRugCleaningTicket&)>(&industry::passesGate),
                    static_cast<QString (*)(const CarpetRugCleaningTicket&)>(&industry::referenceSample), kCleanRug);
    return m;
}

} // namespace zuvenika::test::conformance
