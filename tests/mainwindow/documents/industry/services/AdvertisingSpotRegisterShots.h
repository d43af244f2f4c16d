#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"

namespace zuvenika::test::shots {

// Three campaigns: billed, held for a missed spot, and still airing.
inline void bookThreeSpotCampaigns(VaultDatabase& db)
{
    const char* agencies[] = {"Scanad Kenya", "Ogilvy Africa", "Safaricom Brand Team"};
    for (int i = 0; i < 3; ++i) {
        AdvertisingSpotCampaignSchedule c;
        c.advertiser_agency_name = QString::fromUtf8(agencies[i]);
        QVERIFY(faceOf<ServicesVault>(db).bookAdvertisingSpotCampaign(WindowFixture::kTenantId, c, nullptr));
        if (i < 2)
            faceOf<ServicesVault>(db).logAiringAndBillAdvertisingCampaign(WindowFixture::kTenantId, c.id, 18, i ? 1 : 2, true, nullptr, nullptr);
    }
}

inline const Shot kAdvertisingSpotRegisterShots[] = {
    {.name = "industry-spot-campaigns", .page = "documents",
     .open = onDocuments<&DocumentsPage::openAdvertisingSpotCampaignsDialog>, .fill = bookThreeSpotCampaigns,
     .rows = 3,
     .launchTitle = "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)",
     .module = "ADV-SPT"},
};

} // namespace zuvenika::test::shots
