#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kEventTicketingCampaignLedgerSellingOpen[] = "selling_open";
inline constexpr char kEventTicketingCampaignLedgerSettledClosed[] = "settled_closed";

// A promoter's event on sale: VIP and regular tickets sold within the venue's ceiling, QR passes
// scanned at the gate up to the tickets sold, and the platform's commission receipted at settlement.
#define ZUVENIKA_EVENT_TICKETING_CAMPAIGN_LEDGER(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, event_code) /* "EVT-TKT-0001" */ \
    F(Text, event_title_and_venue, "Sauti Live Concert · Uhuru Gardens Arena") \
    F(Text, promoter_client_name) \
    F(Whole, venue_capacity_ceiling, 500, 1) \
    F(Whole, vip_tickets_sold, 0, 0) \
    F(Number, vip_ticket_price, 5000) \
    F(Whole, regular_tickets_sold, 0, 0) \
    F(Number, regular_ticket_price, 1500) \
    F(Whole, qr_tickets_scanned_at_gate, 0, 0) \
    F(Number, platform_commission_percent, 10) \
    F(Text, commission_receipt_doc) /* the commission receipt, or "ZERO-SALES-CLOSED" */ \
    F(Text, status, kEventTicketingCampaignLedgerSellingOpen) /* or "settled_closed" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(EventTicketingCampaignLedger, eventTicketingCampaignLedgerFromJson,
                       eventTicketingCampaignLedgerToJson, ZUVENIKA_EVENT_TICKETING_CAMPAIGN_LEDGER,
                       kEventTicketingCampaigns, kEventTicketingPolicy);

// Tickets sold, gross sales (each count and price when positive) and the commission at its share
// held between 0 and 50 %.
int eventTicketsSold(const EventTicketingCampaignLedger& campaign);
double eventGrossSales(const EventTicketingCampaignLedger& campaign);
double eventCommissionPercent(const EventTicketingCampaignLedger& campaign);

} // namespace zuvenika
