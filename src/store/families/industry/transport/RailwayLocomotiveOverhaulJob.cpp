/*
 * Invoices a locomotive overhaul by the axle, after the ultrasonic test and the inspector's
 * sign-off. The policy table carries the price rule, the gate and the texts, and the macro ties it
 * to the vault's getters and invoicing operation. The test result is recorded as a flag, not as a
 * measurement.
 */
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using Loco = RailwayLocomotiveOverhaulJob;
ZUVENIKA_INDUSTRY_INVOICE(TransportVault::getRailwayLocomotiveJobs, TransportVault::sharedRailwayLocomotiveJobs,
                          TransportVault::verifyUltrasonicAndInvoiceLoco, kLocoOverhaulPolicy);
// Axles are whole numbers, so the amount uses count where jobs measured in hours or tons use
// quantity with a floor. With the defaults, 6 axles at 340000 plus the 260000 fee come to 2300000;
// an entry of 0 is billed as one axle, 600000. The axle count stands in the notes, the line and
// the summary, at a different place in each argument list.
const Policy<Loco> industry::kLocoOverhaulPolicy{
    .party = &Loco::rail_operator_or_freight_client, .amount = {.count = &Loco::axles_overhauled,
               .rate = &Loco::rate_per_axle_overhaul, .fee = &Loco::ultrasonic_ndt_and_wheel_turn_fee},
    .gate = {.flag = &Loco::ultrasonic_ndt_and_krc_signed, .reference = &Loco::krc_rolling_stock_inspector_ref,
             .text = "Railway KRC Ultrasonic NDT Gate Blocked: Zero-flaw ultrasonic axle/rail NDT report and KRC "
                     "rolling-stock inspector sign-off are required before track clearance.",
             .sample = "KRC-NDT-LOCO-2026-225"},
    .document = &Loco::invoice_doc_number,
    .notes = {"Rail Loco %1 (%2 · %3 axles · %4)",
              {&Loco::loco_job_number, &Loco::loco_class_and_bogie_spec, &Loco::axles_overhauled,
               &Loco::krc_rolling_stock_inspector_ref}},
    .lines = {{{"%1 — Railway Freight Locomotive Bogie Overhaul & Ultrasonic NDT (%2 axles)",
                {&Loco::loco_job_number, &Loco::axles_overhauled}}, "job"}},
    .summary = {"Cleared %1 (%2 · %3 axles · %4 %5)",
                {&Loco::loco_job_number, &Loco::rail_operator_or_freight_client, &Loco::axles_overhauled,
                 &Loco::currency, Arg<Loco>::amount(0)}},
    .firstCheck = "Enter rail freight operator client and valid locomotive overhaul rate.",
    .failure = "Failed to issue railway locomotive overhaul invoice.", .auditType = "railway_loco_krc_ndt_cleared"};

} // namespace zuvenika
