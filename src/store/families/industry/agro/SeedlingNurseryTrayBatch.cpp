/*
 * Turns a propagated batch of seedling trays into an invoice by describing the sale as data rather
 * than by writing the steps out. The macro ties the two read functions and the certifying
 * operation of AgroVault to one policy. That policy points at members of the batch record, so a
 * renamed field in the header's list must be renamed here too.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"

namespace zuvenika {

using TrayBatch = SeedlingNurseryTrayBatch;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getSeedlingNurseryBatches, AgroVault::sharedSeedlingNurseryBatches,
                          AgroVault::certifyPhytoAndInvoiceSeedlings, kNurseryTrayPolicy);
// Amount is trays times price: the record's defaults, 200 trays at 350, come to 70,000. The gate
// wants both the QC flag and a certificate reference; neither alone is enough. In each text the
// placeholders follow the order of the member list beside it, so %4 in the notes is the
// certificate reference because that member stands fourth.
const Policy<TrayBatch> industry::kNurseryTrayPolicy{
    .party = &TrayBatch::commercial_grower_name,
    .amount = {.count = &TrayBatch::trays_propagated_count, .rate = &TrayBatch::price_per_tray},
    .gate = {.flag = &TrayBatch::disease_free_qc_passed, .reference = &TrayBatch::kephis_phyto_cert_ref,
             .text = "KEPHIS Phytosanitary Gate Blocked: Disease-free QC clearance and KEPHIS certificate ref are "
                     "required.", .sample = "KEPHIS-PHYTO-2026-771"},
    .document = &TrayBatch::invoice_doc_number,
    .notes = {"Nursery Seedling Dispatch %1 (%2 · %3 trays · KEPHIS %4)",
              {&TrayBatch::nursery_batch_number, &TrayBatch::variety_and_rootstock_spec,
               &TrayBatch::trays_propagated_count, &TrayBatch::kephis_phyto_cert_ref}},
    .lines = {{.name = {"%1 — Certified Disease-Free Seedling Trays (%2 trays)",
                        {&TrayBatch::nursery_batch_number, &TrayBatch::trays_propagated_count}},
               .unit = "tray", .billed = true}},
    .summary = {"Cleared %1 (%2 · %3 trays · %4 %5)",
                {&TrayBatch::nursery_batch_number, &TrayBatch::commercial_grower_name,
                 &TrayBatch::trays_propagated_count, &TrayBatch::currency, Arg<TrayBatch>::amount(0)}},
    .firstCheck = "Enter commercial grower name and valid seedling tray count & price.",
    .failure = "Failed to issue seedling nursery invoice.", .auditType = "seedling_nursery_phyto_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
