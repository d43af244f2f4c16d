/*
 * Invoices a galvanizing batch by weight once its zinc coating has been measured and certified.
 * The macro ties two getters and the invoicing operation to one policy, and the rules live in that
 * policy as data. It reads the record through member pointers: client, tonnes, rate and fee for
 * the price, microns and certificate for the gate, and the field for the invoice number. Changing
 * a price or dispatch rule therefore means changing the table.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"

namespace zuvenika {

using Galv = HotDipGalvanizingBatch;
// The summary shows the measured coating where the others show the reference.
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getHotDipGalvanizingBatches,
                          ConstructionVault::sharedHotDipGalvanizingBatches,
                          ConstructionVault::verifyMicronsAndInvoiceGalvanizing, kGalvanizingBatchPolicy);
// With the record's defaults the amount is 18.5 x 68,000 + 42,000 = 1,300,000; the pickling fee is
// added once, not per tonne. Both halves of the gate must hold: 96 um without a certificate
// reference is blocked, and so is 84.9 um with one.
const Policy<Galv> industry::kGalvanizingBatchPolicy{
    .party = &Galv::steel_fabricator_client,
    .amount = {.quantity = &Galv::metric_tonnes_coated, .floor = 0.5, .rate = &Galv::rate_per_metric_tonne,
               .fee = &Galv::acid_pickle_and_passivation_fee},
    .gate = {.measure = &Galv::zinc_coating_microns, .atLeast = 85.0, .reference = &Galv::iso1461_qc_cert_ref,
             .text = "ISO-1461 Zinc Thickness Gate Blocked: Minimum hot-dip zinc coating (>= 85.0 um) and QC gauge "
                     "cert reference are required before dispatch.",
             .sample = "ISO1461-GLV-QC-2026-731"},
    .document = &Galv::invoice_doc_number,
    .notes = {"Hot-Dip Galvanizing %1 (%2 · %3 MT · %4 um · %5)",
              {&Galv::galv_batch_number, &Galv::steel_profile_and_coating_spec, {&Galv::metric_tonnes_coated, 1},
               {&Galv::zinc_coating_microns, 1}, &Galv::iso1461_qc_cert_ref}},
    .lines = {{{"%1 — Hot-Dip Zinc Galvanizing & Passivation (%2 MT · %3 um)",
                {&Galv::galv_batch_number, {&Galv::metric_tonnes_coated, 1}, {&Galv::zinc_coating_microns, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3 um · %4 %5)",
                {&Galv::galv_batch_number, &Galv::steel_fabricator_client, {&Galv::zinc_coating_microns, 1},
                 &Galv::currency, Arg<Galv>::amount(0)}},
    .firstCheck = "Enter steel fabricator client and valid per-tonne galvanizing rate.",
    .failure = "Failed to issue hot-dip galvanizing batch invoice.", .auditType = "galvanizing_iso1461_dispatched"};

} // namespace zuvenika
