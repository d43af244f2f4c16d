/*
 * Invoices a quarry blast from one declarative policy. The macro ties the vault's two listing
 * methods and its invoicing method to that policy, which supplies the amount, the gate, the
 * document texts and the messages. There is no pricing function here, so what is billed changes
 * through the policy's member pointers and limits.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"

namespace zuvenika {

using Blast = QuarryBlastingOperationJob;
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getQuarryBlastingOperationJobs,
                          ConstructionVault::sharedQuarryBlastingOperationJobs,
                          ConstructionVault::verifySeismoAndInvoiceQuarryBlast, kQuarryBlastPolicy);
// With the record's default figures, 1400 kg at 420 is 588,000, and the 162,000 fee brings it to
// 750,000; a 4 kg blast would be billed as 10 kg, 4,200 before the fee. The gate has two
// conditions: 7.8 mm/s meets the vibration limit, but a blank permit reference still blocks the
// invoice.
const Policy<Blast> industry::kQuarryBlastPolicy{
    .party = &Blast::quarry_or_mine_operator, .amount = {.quantity = &Blast::emulsion_kg_detonated, .floor = 10,
               .rate = &Blast::rate_per_kg_blasted, .fee = &Blast::drilling_and_seismo_monitor_fee},
    .gate = {.measure = &Blast::peak_vibration_mm_per_sec, .atMost = 12,
             .reference = &Blast::licensed_blaster_permit_ref,
             .text = "Quarry Seismograph & Blaster Gate Blocked: Peak ground vibration (<= 12.0 mm/s PPV) and licensed "
                     "blaster permit reference are required before billing.", .sample = "MIN-EXP-BLST-2026-309"},
    .document = &Blast::invoice_doc_number, .notes = {"Quarry Blast %1 (%2 · %3kg · PPV %4 mm/s · %5)",
              {&Blast::blast_job_number, &Blast::drill_and_emulsion_spec, {&Blast::emulsion_kg_detonated, 0},
               {&Blast::peak_vibration_mm_per_sec, 1}, &Blast::licensed_blaster_permit_ref}},
    .lines = {{{"%1 — Quarry Drilling, Emulsion & Seismograph Log (%2 kg · %3 mm/s)",
                {&Blast::blast_job_number, {&Blast::emulsion_kg_detonated, 0}, {&Blast::peak_vibration_mm_per_sec, 1}}},
               "blast"}},
    .summary = {"Cleared %1 (%2 · %3 mm/s · %4 %5)", {&Blast::blast_job_number, &Blast::quarry_or_mine_operator,
                {&Blast::peak_vibration_mm_per_sec, 1}, &Blast::currency, Arg<Blast>::amount(0)}},
    .firstCheck = "Enter quarry/mine operator and valid emulsion blasting rate.",
    .failure = "Failed to issue quarry blasting invoice.", .auditType = "quarry_blast_seismo_cleared"};

} // namespace zuvenika
