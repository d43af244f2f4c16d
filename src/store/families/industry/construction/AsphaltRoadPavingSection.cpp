/*
 * Bills a paved road section through a policy table instead of hand-written steps. The invoice
 * macro ties the list, shared-list and invoicing members of the vault to one policy, and that
 * policy names the record fields that supply the customer, the charge, the gate and the texts. A
 * change to what is billed or required therefore belongs in the table.
 */
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

using RoadSection = AsphaltRoadPavingSection;
// The policy is named here before its definition below, which works because the header has already
// declared it.
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getAsphaltRoadPavingSections,
                          ConstructionVault::sharedAsphaltRoadPavingSections,
                          ConstructionVault::verifyCompactionAndInvoiceAsphalt, kAsphaltPavingPolicy);
// The charge is area times rate plus a flat fee: 3200 sqm at 2400 is 7,680,000, and 320,000 for
// tack and markings makes 8,000,000. The gate wants both the measure and the reference, so 98.6 %
// without a sign-off is still refused. Each text's %1, %2 and so on follow the order of its field
// list, so the two must change together.
const Policy<RoadSection> industry::kAsphaltPavingPolicy{
    .party = &RoadSection::authority_or_main_contractor,
    .amount = {.quantity = &RoadSection::paved_area_sqm, .floor = 10, .rate = &RoadSection::rate_per_sqm,
               .fee = &RoadSection::bitumen_tack_and_marking_fee},
    .gate = {.measure = &RoadSection::compaction_mdd_percent, .atLeast = 98.0,
             .reference = &RoadSection::resident_engineer_sign_off_ref,
             .text = "Asphalt Compaction MDD Gate Blocked: Minimum 98.0% Proctor density compaction and Resident "
                     "Engineer sign-off reference are required before IPC billing.", .sample = "KENHA-RE-COMP-2026-612"},
    .document = &RoadSection::invoice_doc_number,
    .notes = {"Asphalt Paving %1 (%2 · %3 sqm · MDD %4% · %5)",
              {&RoadSection::road_section_number, &RoadSection::paving_and_marking_spec, {&RoadSection::paved_area_sqm, 0},
               {&RoadSection::compaction_mdd_percent, 1}, &RoadSection::resident_engineer_sign_off_ref}},
    .lines = {{{"%1 — Hot-Mix Asphalt Paving & Road Marking (%2 sqm · %3% MDD)",
                {&RoadSection::road_section_number, {&RoadSection::paved_area_sqm, 0},
                 {&RoadSection::compaction_mdd_percent, 1}}}, "section"}},
    .summary = {"Billed %1 (%2 · %3% MDD · %4 %5)",
                {&RoadSection::road_section_number, &RoadSection::authority_or_main_contractor,
                 {&RoadSection::compaction_mdd_percent, 1}, &RoadSection::currency, Arg<RoadSection>::amount(0)}},
    .firstCheck = "Enter road authority/contractor and valid sq-meter asphalt paving rate.",
    .failure = "Failed to issue asphalt paving IPC invoice.", .auditType = "asphalt_road_mdd_billed"};

} // namespace zuvenika
