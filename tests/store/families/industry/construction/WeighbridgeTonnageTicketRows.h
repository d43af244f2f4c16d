#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kWeighTipper)(const QString&, WeighbridgeTonnageTicket&, const QString&, FinancialDocument*,
                                                 QString*) = &ConstructionVault::issueWeighbridgeTonnageTicket;

inline MemberRows weighbridgeTonnageTicketRows()
{
    MemberRows m;
    m.families = {
        {"weighbridge_tonnage_tickets_",
         industryFamilyCalling(industry::kWeighbridgeTicketPolicy,
                               [](VaultDatabase& db, const QString& tenant, WeighbridgeTonnageTicket& w, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<ConstructionVault>(db).issueWeighbridgeTonnageTicket(tenant, w, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"weighbridge_tonnage_tickets_", "material_grade", "20mm Crushed Ballast"},
        {"weighbridge_tonnage_tickets_", "gross_weight_tonnes", 28.4},
        {"weighbridge_tonnage_tickets_", "tare_weight_tonnes", 10.2},
        {"weighbridge_tonnage_tickets_", "rate_per_tonne", 1450},
        {"weighbridge_tonnage_tickets_", "status", "weighed_dispatched"},
    };
    m.names = named(&weighbridgeTonnageTicketFromJson, &weighbridgeTonnageTicketToJson,
                    &ConstructionVault::getWeighbridgeTonnageTickets, kWeighTipper);
    return m;
}

} // namespace zuvenika::test::conformance
