/*
 * Stores three survey jobs, one of them without a surveyor's reference, and lists the shots of
 * their register: as opened, after an invoice and after a refusal. The shots reuse one fill, so
 * they start from the same three rows.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"

namespace zuvenika::test::shots {

inline void certifyThreeLandSurveys(VaultDatabase& db)
{
    certifyThreeShotRecords<LandSurveyDeedPlanJob, &ConstructionVault::certifyBeaconsAndInvoiceSurvey>(db, [](LandSurveyDeedPlanJob& r, int i) {
        r.land_owner_or_developer = i ? QStringLiteral("Tatu City Developers") : QStringLiteral("Wanjiru Kamau");
        // Acres come to 5, 7.5 and 10 for i of 0, 1 and 2.
        r.acres_surveyed = 5 + 2.5 * i;
        // The middle job gets a null string for its reference, while its beacons are cleared like
        // the others'. Here the missing reference, not the flag, is what sets that row apart.
        r.licensed_surveyor_isk_ref = i == 1 ? QString() : QStringLiteral("Surv. J. Doe \u00B7 ISK-LS-402");
        r.beacons_verified_cleared = true;
    });
}

// Keep the row counts in step with the fill: 3 stored jobs, 4 rows once the act has invoiced
// another, 3 again when it is refused.
inline const Shot kLandSurveyRegisterShots[] = {
    {.name = "industry-land-surveys", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandSurveyDeedJobsDialog>, .fill = certifyThreeLandSurveys, .rows = 3,
     .launchTitle = "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)", .module = "GIS-SRV"},
    {.name = "industry-land-surveys-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandSurveyDeedJobsDialog>, .fill = certifyThreeLandSurveys, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GIS-SRV"); }},
    {.name = "industry-land-surveys-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openLandSurveyDeedJobsDialog>, .fill = certifyThreeLandSurveys, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GIS-SRV"); }},
};

} // namespace zuvenika::test::shots
