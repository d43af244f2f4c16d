/*
 * Seeds three calibration records and lists the calibration dialog in three states: plain, after
 * an invoice and after a refusal. The records go through the same vault method that certifies and
 * invoices, and the row counts follow from that: three seeded, plus one where the success act is
 * used.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"

namespace zuvenika::test::shots {

inline void certifyThreeCalibrations(VaultDatabase& db)
{
    certifyThreeShotRecords<MetrologyCalibrationCertJob, &HealthVault::certifyIso17025AndInvoice>(db, [](MetrologyCalibrationCertJob& r, int i) {
        // Client names are taken by index from the shared array, one for each record, and
        // converted from UTF-8.
        r.client_lab_or_factory = QString::fromUtf8(kCertifyShotClients[i]);
        // The instrument counts are 5, 6 and 7, so no two rows carry the same number.
        r.instruments_calibrated_count = 5 + i;
        r.kebs_nist_traceability_ref = QStringLiteral("KEBS-ISO17025-2026-884");
        // Tolerance fails for the second record only, putting a failure between two passes.
        r.calibration_tolerance_passed = i != 1;
    });
}

inline const Shot kCalibrationRegisterShots[] = {
    {.name = "industry-calibrations", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMetrologyCalibrationDialog>, .fill = certifyThreeCalibrations, .rows = 3,
     .launchTitle = "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)", .module = "MTR-CAL"},
    {.name = "industry-calibrations-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMetrologyCalibrationDialog>, .fill = certifyThreeCalibrations, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "MTR-CAL"); }},
    {.name = "industry-calibrations-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMetrologyCalibrationDialog>, .fill = certifyThreeCalibrations, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "MTR-CAL"); }},
};

} // namespace zuvenika::test::shots
