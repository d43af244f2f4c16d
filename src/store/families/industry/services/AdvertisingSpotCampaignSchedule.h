#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kAdvertisingSpotCampaignScheduleScheduledAiring[] = "scheduled_airing";
inline constexpr char kAdvertisingSpotCampaignScheduleVerifiedBilled[] = "verified_billed";

// A campaign of broadcast or billboard spots booked at a rate per spot, billed once its airing is
// verified: the spots aired plus the make-goods, up to the booking.
#define ZUVENIKA_ADVERTISING_SPOT_CAMPAIGN_SCHEDULE(F)                                                                 \
    ZUVENIKA_FAMILY_KEYS(F)                                                                                            \
    F(Ref, campaign_number) /* "ADV-SPT-0001" */                                                                       \
    F(Text, advertiser_agency_name)                                                                                    \
    F(Text, channel_or_billboard_title, "Morning Drive Radio · 30s Spot")                                              \
    F(Whole, booked_spots_count, 20, 1)                                                                                \
    F(Whole, verified_aired_spots_count, 0, 0)                                                                         \
    F(Whole, make_good_spots_added, 0, 0) /* replacement spots aired for missed ones */                                \
    F(Number, rate_per_spot, 4500)                                                                                     \
    F(Text, invoice_doc_number)                                                                                        \
    ZUVENIKA_INDUSTRY_TAIL(F, kAdvertisingSpotCampaignScheduleScheduledAiring)
ZUVENIKA_POLICY_RECORD(AdvertisingSpotCampaignSchedule, advertisingSpotCampaignScheduleFromJson,
                       advertisingSpotCampaignScheduleToJson, ZUVENIKA_ADVERTISING_SPOT_CAMPAIGN_SCHEDULE,
                       kAdvertisingCampaigns, kAdvertisingCampaignPolicy);

} // namespace zuvenika
