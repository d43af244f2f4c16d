/*
 * Invoices a dredging job by volume, once the channel is deep enough and signed off. The policy
 * table holds the reckoning, the gate and the texts, and the macro ties it to the vault's getters
 * and invoicing operation. Unlike a gate with a simple yes or no flag, this one compares a
 * measured figure with a limit.
 */
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using DredgingJob = MarineDredgingPilingJob;
// The policy below names no variant and no payment method, unlike the receipted jobs of this
// sector.
ZUVENIKA_INDUSTRY_INVOICE(TransportVault::getMarineDredgingPilingJobs, TransportVault::sharedMarineDredgingPilingJobs,
                          TransportVault::verifyBathymetryAndInvoiceDredging, kDredgingPilingPolicy);
// With the defaults, 12000 m3 at 420 plus the 360000 fee come to 5400000. The default depth of
// 15.2 meets the limit of 14, while 13.5 is refused even with a hydrographer's reference. The
// limit stands twice, as the number compared and in the words of the message, so change both
// together. A depth must be entered as a positive number: a negative one would fail the gate.
const Policy<DredgingJob> industry::kDredgingPilingPolicy{
    .party = &DredgingJob::port_authority_or_terminal_client,
    .amount = {.quantity = &DredgingJob::cubic_meters_dredged, .floor = 1, .rate = &DredgingJob::rate_per_cubic_meter,
               .fee = &DredgingJob::mobilization_and_hydro_survey_fee},
    .gate = {.measure = &DredgingJob::achieved_channel_depth_meters, .atLeast = 14,
             .reference = &DredgingJob::kpa_hydrographer_cert_ref,
             .text = "Marine Bathymetric Depth Gate Blocked: Hydrographic chart-datum depth >= 14.0 m and KPA "
                     "hydrographer sign-off ref are required before invoicing.", .sample = "KPA-BATHY-15M-2026-218"},
    .document = &DredgingJob::invoice_doc_number,
    // The depth is below chart datum: the minus sign is the text's, the stored depth positive.
    .notes = {"Marine Dredging %1 (%2 · -%3m CD · %4)",
              {&DredgingJob::dredging_job_number, &DredgingJob::berth_and_seabed_spec,
               {&DredgingJob::achieved_channel_depth_meters, 1}, &DredgingJob::kpa_hydrographer_cert_ref}},
    .lines = {{{"%1 — Port Marine Dredging & Quay Piling (%2 m3 · -%3m CD)",
                {&DredgingJob::dredging_job_number, {&DredgingJob::cubic_meters_dredged, 0},
                 {&DredgingJob::achieved_channel_depth_meters, 1}}}, "job"}},
    .summary = {"Cleared %1 (%2 · -%3m CD · %4 %5)",
                {&DredgingJob::dredging_job_number, &DredgingJob::port_authority_or_terminal_client,
                 {&DredgingJob::achieved_channel_depth_meters, 1}, &DredgingJob::currency,
                 Arg<DredgingJob>::amount(0)}},
    .firstCheck = "Enter port authority/terminal client and valid marine dredging volume rate.",
    .failure = "Failed to issue marine dredging invoice.", .auditType = "marine_dredging_bathy_cleared"};

} // namespace zuvenika
