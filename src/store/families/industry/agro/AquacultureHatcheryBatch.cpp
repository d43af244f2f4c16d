/*
 * Ties the hatchery batch record to the shared invoicing flow through data alone. The macro names
 * the getter, the shared list and the invoicing operation, and the policy hands them the member
 * pointers, limits and texts they work with. No check or sum is written out here, so a field
 * renamed in the record's field list must be renamed in the policy too.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"

namespace zuvenika {

using HatcheryBatch = AquacultureHatcheryBatch;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getAquacultureHatcheryBatches, AgroVault::sharedAquacultureHatcheryBatches,
                          AgroVault::verifyOxygenAndInvoiceFingerlings, kHatcheryBatchPolicy);
// The amount is count times rate plus fee: the record's defaults give 10000 x 12 + 8500 = 128500.
// The 5.0 limit stands both in the gate and in its text, so the two change together. Each text's
// placeholders follow the order of the members listed after it.
const Policy<HatcheryBatch> industry::kHatcheryBatchPolicy{
    .party = &HatcheryBatch::fish_farmer_or_cage_client,
    .amount = {.count = &HatcheryBatch::fingerlings_count, .minimum = 100, .rate = &HatcheryBatch::price_per_fingerling,
               .fee = &HatcheryBatch::oxygenated_transport_bag_fee},
    .gate = {.measure = &HatcheryBatch::dissolved_oxygen_mg_per_l, .atLeast = 5.0,
             .text = "Aquaculture Dissolved-O2 Gate Blocked: Transport water dissolved oxygen must be >= 5.0 mg/L "
                     "before fingerling dispatch."},
    .document = &HatcheryBatch::invoice_doc_number,
    .notes = {"Hatchery Dispatch %1 (%2 · %3 fingerlings · O2 %4 mg/L)",
              {&HatcheryBatch::hatchery_batch_number, &HatcheryBatch::species_and_grade_spec,
               &HatcheryBatch::fingerlings_count, {&HatcheryBatch::dissolved_oxygen_mg_per_l, 1}}},
    .lines = {{{"%1 — Graded Hatchery Fingerlings & Oxygenated Transport (%2 pcs)",
                {&HatcheryBatch::hatchery_batch_number, &HatcheryBatch::fingerlings_count}}, "batch"}},
    .summary = {"Dispatched %1 (%2 · O2 %3 mg/L · %4 %5)",
                {&HatcheryBatch::hatchery_batch_number, &HatcheryBatch::fish_farmer_or_cage_client,
                 {&HatcheryBatch::dissolved_oxygen_mg_per_l, 1}, &HatcheryBatch::currency,
                 Arg<HatcheryBatch>::amount(0)}},
    .firstCheck = "Enter fish farmer/cage client and valid fingerling quantity & rate.",
    .failure = "Failed to issue aquaculture hatchery invoice.", .auditType = "aquaculture_fingerlings_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
