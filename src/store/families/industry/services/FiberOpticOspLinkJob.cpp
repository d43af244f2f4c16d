/*
 * Bills a finished fibre link on a receipt through a policy table, with the amount taken from
 * metres, rate and a flat fee. The gate weighs a measured loss and a handover reference, and the
 * same two fields are printed in the notes, so the receipt shows what the acceptance rested on.
 */
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/ServicesOperations.h"

namespace zuvenika {

using FiberLink = FiberOpticOspLinkJob;
ZUVENIKA_INDUSTRY_BILL(ServicesVault::getFiberOpticOspLinkJobs, ServicesVault::sharedFiberOpticOspLinkJobs,
                       ServicesVault::verifyOtdrAndBillFiberOsp, kFiberLinkPolicy);
// With the defaults, 2400 m at 650 is 1560000, and the fee of 140000 brings it to 1700000. The
// loss limit stands both in atMost and in the refusal text, so change the two together. A new
// record's loss of 0.22 is within the limit, but its handover reference starts empty and has to be
// entered.
const Policy<FiberLink> industry::kFiberLinkPolicy{
    .party = &FiberLink::telco_or_isp_client,
    .amount = {.quantity = &FiberLink::trenched_meters, .floor = 10, .rate = &FiberLink::rate_per_meter,
               .fee = &FiberLink::fusion_splicing_and_otdr_fee},
    .gate = {.measure = &FiberLink::otdr_attenuation_db_per_km, .atMost = 0.35, .reference = &FiberLink::cak_row_handover_ref,
             .text = "Fiber OTDR Attenuation Gate Blocked: Optical loss (<= 0.35 dB/km) and CAK right-of-way handover "
                     "reference are required before acceptance.", .sample = "CAK-OSP-OTDR-2026-519"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &FiberLink::receipt_doc_number,
    .notes = {"Fiber OSP %1 (%2 · %3m · OTDR %4 dB/km · %5)",
              {&FiberLink::fiber_job_number, &FiberLink::route_and_core_count_spec, {&FiberLink::trenched_meters, 0},
               {&FiberLink::otdr_attenuation_db_per_km, 2}, &FiberLink::cak_row_handover_ref}},
    .lines = {{{"%1 — Underground Fiber Trenching & Fusion Splicing (%2m)",
                {&FiberLink::fiber_job_number, {&FiberLink::trenched_meters, 0}}}, "link"}},
    .summary = {"Handed over %1 (%2 · %3 dB/km · %4 %5)",
                {&FiberLink::fiber_job_number, &FiberLink::telco_or_isp_client,
                 {&FiberLink::otdr_attenuation_db_per_km, 2}, &FiberLink::currency, Arg<FiberLink>::amount(0)}},
    .firstCheck = "Enter telco/ISP client and valid per-meter fiber trenching rate.",
    .failure = "Failed to issue fiber OSP handover receipt.", .auditType = "fiber_osp_otdr_handed_over"};

} // namespace zuvenika
