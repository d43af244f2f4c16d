/*
 * Fills the vault with three lab orders and lists three looks of the dialog that shows them: as
 * opened, after a success and after a refusal. Each look starts from the same fill, so a change to
 * the records reaches all three. The success look expects four rows, one more than the fill
 * stores.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"

namespace zuvenika::test::shots {

inline void certifyThreeWaterLabOrders(VaultDatabase& db)
{
    // Order 1 is the odd one out: pH 9.1 with the effluent limit marked as not passed, while
    // orders 0 and 2 read 7.2 and passed. Sample counts run 6, 8, 10.
    certifyThreeShotRecords<EnvironmentalWaterLabOrder, &HealthVault::verifyNemaLimitsAndInvoiceLab>(db, [](EnvironmentalWaterLabOrder& r, int i) {
        r.client_factory_or_estate = i ? QStringLiteral("Thika Road Industrial Estate") : QStringLiteral("Bidco Africa");
        r.samples_analyzed_count = 6 + 2 * i;
        r.measured_ph_level = i == 1 ? 9.1 : 7.2;
        r.nema_effluent_limit_passed = i != 1;
        r.lead_chemist_sign_off_ref = QStringLiteral("Chem. A. Sample \u00B7 NEMA-LAB-104");
    });
}

inline const Shot kWaterLabRegisterShots[] = {
    {.name = "industry-water-lab", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEnvironmentalWaterLabDialog>, .fill = certifyThreeWaterLabOrders, .rows = 3,
     .launchTitle = "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)", .module = "ENV-LAB"},
    {.name = "industry-water-lab-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEnvironmentalWaterLabDialog>, .fill = certifyThreeWaterLabOrders, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ENV-LAB"); }},
    {.name = "industry-water-lab-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openEnvironmentalWaterLabDialog>, .fill = certifyThreeWaterLabOrders, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ENV-LAB"); }},
};

} // namespace zuvenika::test::shots
