/*
 * Bills stressed bridge spans by declaring a policy that the invoice macro binds to the vault's
 * members. The record supplies the span count, the rate and a flat fee, while its test flag and
 * engineer's reference decide whether the gate opens. The same fields then fill the invoice notes,
 * its single line and the audit summary.
 */
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

using Span = BridgePostTensionSpanJob;
// The last argument has to be the policy for this same record type, since its entries are pointers
// to this record's members.
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getBridgePostTensionJobs, ConstructionVault::sharedBridgePostTensionJobs,
                          ConstructionVault::verifyDeflectionAndInvoiceBridge, kBridgeSpanPolicy);
// With 3 spans at 1,450,000 the charge is 4,350,000, and the fee of 450,000 is added once, not per
// span, giving 4,800,000. The gate reads the flag as entered; no deflection figure is kept on the
// record to check it against.
const Policy<Span> industry::kBridgeSpanPolicy{
    .party = &Span::highway_authority_or_epc_client,
    .amount = {.count = &Span::spans_stressed_count, .rate = &Span::rate_per_bridge_span,
               .fee = &Span::load_deflection_and_grouting_fee},
    .gate = {.flag = &Span::load_deflection_and_kenha_signed, .reference = &Span::kenha_resident_engineer_ref,
             .text = "Bridge KeNHA Load-Deflection Gate Blocked: Passed static load-deflection test and KeNHA resident "
                     "engineer sign-off ref are required before span handover.",
             .sample = "KENHA-BRG-LDT-2026-718"},
    .document = &Span::invoice_doc_number,
    .notes = {"Bridge Stressing %1 (%2 · %3 spans · %4)",
              {&Span::bridge_span_job_number, &Span::span_and_tendon_stress_spec, &Span::spans_stressed_count,
               &Span::kenha_resident_engineer_ref}},
    .lines = {{{"%1 — Post-Tensioned Box-Girder Stressing & KeNHA Load Test (%2 spans)",
                {&Span::bridge_span_job_number, &Span::spans_stressed_count}},
               "job"}},
    .summary = {"Cleared %1 (%2 · %3 spans · %4 %5)",
                {&Span::bridge_span_job_number, &Span::highway_authority_or_epc_client, &Span::spans_stressed_count,
                 &Span::currency, Arg<Span>::amount(0)}},
    .firstCheck = "Enter highway authority/EPC client and valid bridge span stressing rate.",
    .failure = "Failed to issue bridge post-tensioning invoice.", .auditType = "bridge_span_kenha_load_cleared"};

} // namespace zuvenika
