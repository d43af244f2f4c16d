/*
 * Sets out how a packed honey batch becomes an invoice, almost wholly as data. The policy table
 * names the record fields that supply the buyer, price, moisture gate, document number and texts,
 * and the macro ties that table to the vault's getter, shared list and invoicing operation. A
 * change of rule or wording is therefore made in the table.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"

namespace zuvenika {

using Honey = ApiaryHoneyExportBatch;
// The list key and getter read "extraction" while the bottled honey batches keep "apiary_honey_batches_".
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getApiaryHoneyExtractionBatches, AgroVault::sharedApiaryHoneyExtractionBatches,
                          AgroVault::verifyMoistureAndInvoiceHoney, kHoneyExportPolicy);
// The record's default figures give 400 kg × 850 + 18000 = 358000. The 20.0 limit stands both in
// .atMost and in the blocked message, so change them together. Text arguments fill the
// placeholders by position: in .notes, %3 is kilograms and %4 moisture.
const Policy<Honey> industry::kHoneyExportPolicy{
    .party = &Honey::buyer_or_export_packer,
    .amount = {.quantity = &Honey::net_kilograms_packed, .floor = 1, .rate = &Honey::price_per_kilogram,
               .fee = &Honey::filtering_and_kebs_lab_fee},
    .gate = {.measure = &Honey::moisture_percent, .atMost = 20.0, .reference = &Honey::antibiotic_free_kebs_cert_ref,
             .text = "KEBS Honey Moisture Gate Blocked: Maximum 20.0% moisture and antibiotic-free/HMF lab "
                     "certificate reference are required before dispatch.",
             .sample = "KEBS-HNY-HMF-2026-412"},
    .document = &Honey::invoice_doc_number,
    .notes = {"Apiary Honey %1 (%2 · %3kg · %4% H2O · %5)",
              {&Honey::honey_batch_number, &Honey::floral_source_and_pack_spec, {&Honey::net_kilograms_packed, 1},
               {&Honey::moisture_percent, 1}, &Honey::antibiotic_free_kebs_cert_ref}},
    .lines = {{{"%1 — Raw Honey Extraction & KEBS Lab Batch (%2 kg)",
                {&Honey::honey_batch_number, {&Honey::net_kilograms_packed, 1}}}, "batch"}},
    .summary = {"Dispatched %1 (%2 · %3% H2O · %4 %5)",
                {&Honey::honey_batch_number, &Honey::buyer_or_export_packer, {&Honey::moisture_percent, 1},
                 &Honey::currency, Arg<Honey>::amount(0)}},
    .firstCheck = "Enter honey buyer/export packer and valid per-kilogram batch rate.",
    .failure = "Failed to issue apiary honey batch invoice.", .auditType = "apiary_honey_kebs_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
