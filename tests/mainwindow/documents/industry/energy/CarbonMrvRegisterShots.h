/*
 * Seeds three carbon credit batches and lists the batch dialog in three states: untouched, after
 * an invoice and after a refusal. The lambda sets the fields that vary, and the vault method named
 * in the template argument takes each record from there. The success act accounts for the fourth
 * row in the second shot.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"

namespace zuvenika::test::shots {

inline void settleThreeCarbonBatches(VaultDatabase& db)
{
    certifyThreeShotRecords<CarbonCreditMrvBatch, &EnergyVault::verifyMrvAndInvoiceCarbonOffsets>(db, [](CarbonCreditMrvBatch& r, int i) {
        // The buyer comes from a client array shared with other shots, so i must stay within that
        // array's length.
        r.offset_buyer_or_corporate_esg = QString::fromUtf8(kCertifyShotClients[i]);
        // Tonnage rises by 500 a batch, giving 2500, 3000 and 3500, while the registry serial
        // stays the same for all three.
        r.verified_tonnes_co2e = 2500 + 500 * i;
        r.verra_registry_serial_ref = QStringLiteral("VCS-KE-2026-0001-2500");
        // Only the batch with i of 1 is left unverified, between two that pass.
        r.independent_mrv_and_serial_retired = i != 1;
    });
}

inline const Shot kCarbonMrvRegisterShots[] = {
    {.name = "industry-carbon-batches", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCarbonCreditMrvDialog>, .fill = settleThreeCarbonBatches, .rows = 3,
     .launchTitle = "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)", .module = "CRB-MRV"},
    {.name = "industry-carbon-batches-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCarbonCreditMrvDialog>, .fill = settleThreeCarbonBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CRB-MRV"); }},
    {.name = "industry-carbon-batches-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openCarbonCreditMrvDialog>, .fill = settleThreeCarbonBatches, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "CRB-MRV"); }},
};

} // namespace zuvenika::test::shots
