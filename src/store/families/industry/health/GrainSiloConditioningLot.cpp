/*
 * Invoices the drying and handling of a grain lot by the ton, provided its laboratory readings are
 * within limits. A single policy table carries the price, gate and texts, and the macro connects
 * it to the getters and the billing method.
 */
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using SiloLot = GrainSiloConditioningLot;
// The aflatoxin is the gate's measurement; the moisture, the second reading it holds to.
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getGrainSiloConditioningLots, HealthVault::sharedGrainSiloConditioningLots,
                          HealthVault::verifyLabAndBillGrainSiloLot, kGrainSiloPolicy);
// The gate rests on readings alone, with no flag or sign-off. It takes one measure, so the
// moisture limit is added through holds: a lot at 9.5 ppb but 13.6% moisture is refused, while
// exactly 13.5% passes. Both limits also stand in the refusal text and must be kept in step with
// it.
const Policy<SiloLot> industry::kGrainSiloPolicy{
    .party = &SiloLot::miller_or_trader_client,
    .amount = {.quantity = &SiloLot::metric_tons_conditioned, .floor = 0.5,
               .rate = &SiloLot::drying_and_handling_per_ton},
    .gate = {.measure = &SiloLot::aflatoxin_ppb_level, .atMost = 10.0,
             .text = "Grain Aflatoxin & Moisture Gate Blocked: Lot must pass <= 10.0 ppb aflatoxin and <= 13.5% "
                     "moisture before dispatch.",
             .holds = [](const SiloLot& l) { return l.final_moisture_percent <= 13.5; }},
    .document = &SiloLot::invoice_doc_number,
    .notes = {"Grain Silo Lot %1 (%2 · %3 MT · Moist %4% · Aflatoxin %5 ppb)",
              {&SiloLot::silo_lot_number, &SiloLot::grain_commodity_and_silo, {&SiloLot::metric_tons_conditioned, 1},
               {&SiloLot::final_moisture_percent, 1}, {&SiloLot::aflatoxin_ppb_level, 1}}},
    .lines = {{.name = {"%1 — Grain Silo Drying, Conditioning & Lab QC (%2 MT)",
                        {&SiloLot::silo_lot_number, {&SiloLot::metric_tons_conditioned, 1}}},
               .unit = "MT", .billed = true}},
    .summary = {"Cleared %1 (%2 · %3 ppb · %4 %5)",
                {&SiloLot::silo_lot_number, &SiloLot::miller_or_trader_client, {&SiloLot::aflatoxin_ppb_level, 1},
                 &SiloLot::currency, Arg<SiloLot>::amount(0)}},
    .firstCheck = "Enter miller/trader client and valid grain conditioning tonnage & rate.",
    .failure = "Failed to issue grain silo conditioning invoice.", .auditType = "grain_silo_lot_cleared"};

} // namespace zuvenika
