#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
namespace zuvenika {
// Spot campaigns booked, then billed once their airing is verified.
extern const industry::DialogSpec<AdvertisingSpotCampaignSchedule>& kAdvertisingSpotRegister;
} // namespace zuvenika
