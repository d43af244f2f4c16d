/*
 * Seeds three mineral assay batches and lists the lab dialog as seeded, after an invoice and after
 * a refusal. The lambda varies client, sample count and seal state by index; the helper passes the
 * result to the vault method in its template arguments. Only the invoiced shot expects a fourth
 * row.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"

namespace zuvenika::test::shots {

inline void certifyThreeAssays(VaultDatabase& db)
{
    certifyThreeShotRecords<MineralAssayLabBatch, &HealthVault::certifyAssayAndInvoiceMinerals>(db, [](MineralAssayLabBatch& r, int i) {
        r.miner_or_bullion_client = i ? QStringLiteral("Kakamega Gold Refiners") : QStringLiteral("Migori Artisanal Miners Co-op");
        // Sample counts are 12, 16 and 20, which separates the last two batches, both from the
        // same client.
        r.samples_assayed = 12 + 4 * i;
        r.chief_assayer_sign_off_ref = QStringLiteral("MIN-ASY-CHIEF-2026-091");
        // The seal is broken on the middle batch only, while the sign-off reference is the same on
        // all three, so the seal alone marks that batch as the odd one.
        r.chain_of_custody_seal_intact = i != 1;
    });
}

inline const Shot kMineralAssayRegisterShots[] = {
    {.name = "industry-mineral-assays", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMineralAssayLabDialog>, .fill = certifyThreeAssays, .rows = 3,
     .launchTitle = "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)", .module = "ASY-LAB"},
    {.name = "industry-mineral-assays-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMineralAssayLabDialog>, .fill = certifyThreeAssays, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "ASY-LAB"); }},
    {.name = "industry-mineral-assays-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openMineralAssayLabDialog>, .fill = certifyThreeAssays, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "ASY-LAB"); }},
};

} // namespace zuvenika::test::shots
