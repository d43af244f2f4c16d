#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kIntakeTag)(const QString&, LaundryGarmentTicket&, const QString&, FinancialDocument*,
                                               QString*) = &HospitalityVault::intakeLaundryGarmentTicket;
inline bool (VaultDatabase::*const kAdvanceTag)(const QString&, const QString&, const QString&, const QString&, const QString&,
                                                FinancialDocument*, QString*) = &HospitalityVault::advanceLaundryTicketStatus;

inline MemberRows laundryGarmentTicketRows()
{
    MemberRows m;
    m.families = {
        {"laundry_garment_tickets_",
         industryFamilyCalling(industry::kLaundryTicketPolicy,
                               [](VaultDatabase& db, const QString& tenant, LaundryGarmentTicket& g, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (g.total_charge == 0 && !g.customer_name.isEmpty())
                                       g.total_charge = 1500, g.deposit_paid = 500;
                                   return faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket(tenant, g, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"laundry_garment_tickets_", "service_type", "dry_clean"},
        {"laundry_garment_tickets_", "piece_count", 1},
        {"laundry_garment_tickets_", "status", "received"},
    };
    m.names = named(&laundryGarmentTicketFromJson, &laundryGarmentTicketToJson,
                    &HospitalityVault::getLaundryGarmentTickets, kIntakeTag, kAdvanceTag);
    return m;
}

} // namespace zuvenika::test::conformance
