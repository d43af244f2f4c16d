/*
 * Adds one row to the dialog harness: how to open the ADV-SPT dialog, how to count what it stored
 * through ServicesVault, and the texts expected on it. The passing step is empty, so the form is
 * left as it opens.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

// Both blocked texts are null and no refusing step is given, so the row describes no refusal.
// Columns count from zero: rowColumn 5 is the sixth header, Action.
inline const BuiltDialog kAdvertisingSpotRegisterCases[] = {
    {.code = "ADV-SPT", .open = [](IndustryPages& p) { p.documents->openAdvertisingSpotCampaignsDialog(); },
     .title = "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)", .size = {980, 600},
     .headers = {"Campaign #", "Agency & Slot", "Booked Spots", "Aired + Make-Goods", "Status", "Action"},
     .familyPrefix = "advertising_spot_campaigns_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getAdvertisingSpotCampaigns, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Campaign Booked \u2014 ", .numberPrefix = "ADV-SPT-", .doneDetail = "Harness Client Ltd",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .rowColumn = 5,
     .rowButton = "Verify & Bill", .rowPainted = true, .rowEvidence = {"20", "0"}},
};

} // namespace zuvenika::test
