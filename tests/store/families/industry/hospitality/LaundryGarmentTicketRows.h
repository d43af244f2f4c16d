#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance
