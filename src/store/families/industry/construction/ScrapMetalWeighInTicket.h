#pragma once

#include "core/AppConstants.h"
#include "store/frame/SharedRecords.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

class VaultCore;

// A scrap yard's weigh-in: the collector paid the buying rate on the weight left after the
// contamination or moisture deduction, the sorted material taken into stock as a new item.
#define ZUVENIKA_SCRAP_METAL_WEIGH_IN_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ticket_number) /* "SCR-BUY-0001" */ \
    F(Text, collector_name) \
    F(Text, material_category, "Bright Copper Wire") \
    F(Number, gross_weight_kg, 100) \
    F(Number, contamination_or_moisture_pct, 5) /* 0 to below 99 */ \
    F(Number, buy_rate_per_net_kg, 820) \
    F(Number, bale_sell_price_per_kg, 1050) /* the item's price; none: the rate × 1.25 */ \
    F(Text, expense_voucher_ref) \
    F(Text, stock_item_id) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(ScrapMetalWeighInTicket, scrapMetalWeighInTicketFromJson, scrapMetalWeighInTicketToJson,
                       ZUVENIKA_SCRAP_METAL_WEIGH_IN_TICKET, kScrapMetalTickets, kScrapMetalPolicy);

// The gross weight (at least 0) less the deduction, in kg.
double scrapNetKg(const ScrapMetalWeighInTicket& ticket);

// The getter's records as the store's cache keeps them, shared rather than copied (a register's
// fill reads them at every refresh).
SharedRecords<ScrapMetalWeighInTicket> sharedScrapMetalWeighInTickets(const VaultCore& store, const QString& tenantId);

} // namespace zuvenika
