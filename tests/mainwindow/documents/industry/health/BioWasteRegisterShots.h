/*
 * Seeds three medical waste lots and lists the waste dialog as seeded, after an invoice and after
 * a refusal. Field values are set in the lambda, and the shared helper is told by its template
 * arguments which record to build and which vault method to use. The three shots share one fill
 * and differ in their acts.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"

namespace zuvenika::test::shots {

inline void clearThreeBioWasteLots(VaultDatabase& db)
{
    certifyThreeShotRecords<BiomedicalWasteAutoclaveLot, &HealthVault::verifySporeTestAndInvoiceBioWaste>(db, [](BiomedicalWasteAutoclaveLot& r, int i) {
        r.hospital_or_clinic_client = i ? QStringLiteral("Aga Khan University Hospital") : QStringLiteral("Mbagathi Hospital");
        // Weights rise by 60 kg a lot: 420, 480 and 540.
        r.gross_weight_kg = 420 + 60 * i;
        r.nema_bio_destruction_cert_ref = QStringLiteral("NEMA-BIOWST-2026-309");
        // The middle lot alone has a failed spore test, though it carries the same certificate
        // reference as the two that passed.
        r.autoclave_spore_test_passed = i != 1;
    });
}

inline const Shot kBioWasteRegisterShots[] = {
    {.name = "industry-bio-waste", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiomedicalWasteDialog>, .fill = clearThreeBioWasteLots, .rows = 3,
     .launchTitle = "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)", .module = "BIO-WST"},
    {.name = "industry-bio-waste-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiomedicalWasteDialog>, .fill = clearThreeBioWasteLots, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "BIO-WST"); }},
    {.name = "industry-bio-waste-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiomedicalWasteDialog>, .fill = clearThreeBioWasteLots, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "BIO-WST"); }},
};

} // namespace zuvenika::test::shots
