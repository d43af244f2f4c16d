/*
 * Certifies a batch of assayed samples and invoices it, with the whole rule held as data. The
 * macro binds the batch list's members and the certifying operation to kMineralAssayPolicy. That
 * table points at the record's fields for the amount, the custody gate and the wording of the
 * document, so the record's field names and the table must change together.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"

namespace zuvenika {

using AssayBatch = MineralAssayLabBatch;
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getMineralAssayLabBatches, HealthVault::sharedMineralAssayLabBatches,
                          HealthVault::certifyAssayAndInvoiceMinerals, kMineralAssayPolicy);
// The certificate fee is added once, however many samples there are: at the defaults 12 x 8500 +
// 25000 = 127000. Placeholders are matched to the field lists by position, so %3 in the notes is
// the third entry, samples_assayed; a new placeholder needs its field at the same place.
const Policy<AssayBatch> industry::kMineralAssayPolicy{
    .party = &AssayBatch::miner_or_bullion_client,
    .amount = {.count = &AssayBatch::samples_assayed, .rate = &AssayBatch::fee_per_sample,
               .fee = &AssayBatch::bullion_cert_and_seal_fee},
    .gate = {.flag = &AssayBatch::chain_of_custody_seal_intact, .reference = &AssayBatch::chief_assayer_sign_off_ref,
             .text = "Mineral Assay Chain-of-Custody Gate Blocked: Tamper-evident sample seal integrity and Chief "
                     "Assayer sign-off are required before issuing bullion certificate.",
             .sample = "MIN-ASY-CHIEF-2026-091"},
    .document = &AssayBatch::invoice_doc_number,
    .notes = {"Mineral Assay %1 (%2 · %3 samples · Assayer %4)",
              {&AssayBatch::assay_batch_number, &AssayBatch::mineral_and_method_spec, &AssayBatch::samples_assayed,
               &AssayBatch::chief_assayer_sign_off_ref}},
    .lines = {{{"%1 — Fire-Assay & Bullion Purity Certificate (%2 samples)",
                {&AssayBatch::assay_batch_number, &AssayBatch::samples_assayed}},
               "batch"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)",
                {&AssayBatch::assay_batch_number, &AssayBatch::miner_or_bullion_client,
                 &AssayBatch::chief_assayer_sign_off_ref, &AssayBatch::currency, Arg<AssayBatch>::amount(0)}},
    .firstCheck = "Enter miner/bullion client and valid fire-assay sample batch fee.",
    .failure = "Failed to issue mineral assay lab invoice.", .auditType = "mineral_assay_certified"};

} // namespace zuvenika
