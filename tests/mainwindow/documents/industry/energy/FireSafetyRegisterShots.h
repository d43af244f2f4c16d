/*
 * Seeds three fire safety service records and lists the service dialog as seeded, after a
 * certified entry and after a refusal. The module code given to the success and refusal acts
 * matches the one in the first shot. A refusal leaves the three seeded rows as they are, while a
 * success brings the count to four.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"

namespace zuvenika::test::shots {

inline void certifyThreeFireServices(VaultDatabase& db)
{
    certifyThreeShotRecords<FireSafetyServiceCertJob, &EnergyVault::certifyFireSafetyAndInvoice>(db, [](FireSafetyServiceCertJob& r, int i) {
        r.premises_client_name = i ? QStringLiteral("Garden City Mall") : QStringLiteral("Two Rivers Commercial Park");
        // Cylinder counts go 24, 30, 36, so the second and third rows differ even though they name
        // the same client.
        r.cylinders_serviced_count = 24 + 6 * i;
        r.county_fire_cert_ref = QStringLiteral("NCC-FIRE-2026-5521");
        // The middle service fails its pressure test, and the certificate reference is filled in
        // all the same.
        r.hydrostatic_pressure_passed = i != 1;
    });
}

inline const Shot kFireSafetyRegisterShots[] = {
    {.name = "industry-fire-services", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSafetyServiceDialog>, .fill = certifyThreeFireServices, .rows = 3,
     .launchTitle = "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)", .module = "FIR-EXT"},
    {.name = "industry-fire-services-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSafetyServiceDialog>, .fill = certifyThreeFireServices, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "FIR-EXT"); }},
    {.name = "industry-fire-services-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFireSafetyServiceDialog>, .fill = certifyThreeFireServices, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "FIR-EXT"); }},
};

} // namespace zuvenika::test::shots
