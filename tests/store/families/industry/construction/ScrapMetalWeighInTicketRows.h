#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kWeighScrap)(const QString&, ScrapMetalWeighInTicket&, const QString&, ExpenseBill*,
                                                QString*) = &ConstructionVault::weighAndPayoutScrapCollector;

inline MemberRows scrapMetalWeighInTicketRows()
{
    MemberRows m;
    m.families = {
        {"scrap_metal_tickets_",
         industryFamilyWithoutDocument(industry::kScrapMetalPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ScrapMetalWeighInTicket& s,
                                          QString* error) {
                                           return faceOf<ConstructionVault>(db).weighAndPayoutScrapCollector(tenant, s, "", nullptr, error);
                                       })},
    };
    m.outsideDefaults = {
        {"scrap_metal_tickets_", "ticket_number", ""},
        {"scrap_metal_tickets_", "collector_name", ""},
        {"scrap_metal_tickets_", "material_category", "Bright Copper Wire"},
        {"scrap_metal_tickets_", "gross_weight_kg", 100},
        {"scrap_metal_tickets_", "contamination_or_moisture_pct", 5},
        {"scrap_metal_tickets_", "buy_rate_per_net_kg", 820},
        {"scrap_metal_tickets_", "bale_sell_price_per_kg", 1050},
        {"scrap_metal_tickets_", "expense_voucher_ref", ""},
        {"scrap_metal_tickets_", "stock_item_id", ""},
        {"scrap_metal_tickets_", "currency", "KES"},
    };
    m.names = named(&scrapMetalWeighInTicketFromJson, &scrapMetalWeighInTicketToJson,
                    &ConstructionVault::getScrapMetalWeighInTickets, &scrapNetKg, kWeighScrap);
    return m;
}

} // namespace zuvenika::test::conformance
