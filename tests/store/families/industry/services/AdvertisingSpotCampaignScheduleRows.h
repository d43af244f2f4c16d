#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBookCampaign)(const QString&, AdvertisingSpotCampaignSchedule&,
                                                  QString*) = &ServicesVault::bookAdvertisingSpotCampaign;
inline bool (VaultDatabase::*const kBillCampaign)(const QString&, const QString&, int, int, bool, FinancialDocument*,
                                                  QString*) = &ServicesVault::logAiringAndBillAdvertisingCampaign;

inline MemberRows advertisingSpotCampaignScheduleRows()
{
    MemberRows m;
    m.families = {
        {"advertising_spot_campaigns_",
         industryFamilyWithoutDocument(industry::kAdvertisingCampaignPolicy,
                                       [](VaultDatabase& db, const QString& tenant, AdvertisingSpotCampaignSchedule& c,
                                          QString* error) { return faceOf<ServicesVault>(db).bookAdvertisingSpotCampaign(tenant, c, error); })},
    };
    m.outsideDefaults = {
        {"advertising_spot_campaigns_", "channel_or_billboard_title", QString::fromUtf8("Morning Drive Radio · 30s Spot")},
        {"advertising_spot_campaigns_", "booked_spots_count", 20},
        {"advertising_spot_campaigns_", "verified_aired_spots_count", 0},
        {"advertising_spot_campaigns_", "make_good_spots_added", 0},
        {"advertising_spot_campaigns_", "rate_per_spot", 4500},
        {"advertising_spot_campaigns_", "status", "scheduled_airing"},
    };
    m.names = named(&advertisingSpotCampaignScheduleFromJson, &advertisingSpotCampaignScheduleToJson,
                    &ServicesVault::getAdvertisingSpotCampaigns, kBookCampaign, kBillCampaign);
    return m;
}

} // namespace zuvenika::test::conformance
