#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kOpenCampaign)(const QString&, EventTicketingCampaignLedger&,
                                                  QString*) = &HospitalityVault::createEventTicketingCampaign;
inline bool (VaultDatabase::*const kSellTickets)(const QString&, const QString&, int, int, int, bool, const QString&,
                                                 FinancialDocument*,
                                                 QString*) = &HospitalityVault::sellAndRedeemEventTicketsOrSettlePromoter;

inline MemberRows eventTicketingCampaignLedgerRows()
{
    MemberRows m;
    m.families = {
        {"event_ticketing_campaigns_",
         industryFamilyWithoutDocument(industry::kEventTicketingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, EventTicketingCampaignLedger& c,
                                          QString* error) { return faceOf<HospitalityVault>(db).createEventTicketingCampaign(tenant, c, error); })},
    };
    m.outsideDefaults = {
        {"event_ticketing_campaigns_", "venue_capacity_ceiling", 500},
        {"event_ticketing_campaigns_", "vip_ticket_price", 5000},
        {"event_ticketing_campaigns_", "regular_ticket_price", 1500},
        {"event_ticketing_campaigns_", "platform_commission_percent", 10},
    };
    m.names = named(&eventTicketingCampaignLedgerFromJson, &eventTicketingCampaignLedgerToJson,
                    &HospitalityVault::getEventTicketingCampaigns, kOpenCampaign, kSellTickets);
    return m;
}

} // namespace zuvenika::test::conformance
