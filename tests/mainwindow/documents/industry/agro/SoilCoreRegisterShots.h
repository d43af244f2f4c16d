/*
 * Fills the store with three survey jobs that differ in client, depth and signature, then lists
 * three shots of their dialog: as opened, after an invoice went through and after one was refused.
 * The shots share the one fill, so a change to its records shows in all three pictures.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"

namespace zuvenika::test::shots {

inline void certifyThreeSoilCores(VaultDatabase& db)
{
    certifyThreeShotRecords<GeotechSoilCoreSurveyJob, &AgroVault::certifyGeotechAndInvoiceReport>(db, [](GeotechSoilCoreSurveyJob& r, int i) {
        r.developer_or_tower_project = i ? QStringLiteral("Britam Tower Annex") : QStringLiteral("Upper Hill Residences");
        // For i of 0, 1 and 2 this gives 80, 100 and 120 metres, which tells the rows apart.
        r.drilled_meters_total = 80 + 20 * i;
        r.ebk_geotech_eng_ref = QStringLiteral("Eng. A. Sample \u00B7 EBK-CE-3104");
        // The middle job (i = 1) goes in unsigned between two signed ones, so the register is
        // pictured with both states.
        r.civil_geotech_eng_signed = i != 1;
    });
}

// The unsigned job still counts towards the 3 rows; the invoiced shot expects a fourth.
inline const Shot kSoilCoreRegisterShots[] = {
    {.name = "industry-soil-cores", .page = "documents",
     .open = onDocuments<&DocumentsPage::openGeotechSoilCoreDialog>, .fill = certifyThreeSoilCores, .rows = 3,
     .launchTitle = "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)", .module = "GEO-SPT"},
    {.name = "industry-soil-cores-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openGeotechSoilCoreDialog>, .fill = certifyThreeSoilCores, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GEO-SPT"); }},
    {.name = "industry-soil-cores-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openGeotechSoilCoreDialog>, .fill = certifyThreeSoilCores, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GEO-SPT"); }},
};

} // namespace zuvenika::test::shots
