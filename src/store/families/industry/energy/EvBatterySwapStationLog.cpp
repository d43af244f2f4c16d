/*
 * Bills battery swaps to a rider or fleet account as an invoice, described almost wholly by data.
 * The macro ties the listing and invoicing members of EnergyVault to one policy, and that policy
 * names the record fields that supply customer, amount, gate, texts and document number. The rule
 * that blocks a weak pack is therefore changed in the policy, not in a method body.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"

namespace zuvenika {

using SwapLog = EvBatterySwapStationLog;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getEvBatterySwapLogs, EnergyVault::sharedEvBatterySwapLogs,
                          EnergyVault::verifySohAndInvoiceBatterySwap, kBatterySwapPolicy);
// Count times rate gives the amount: the defaults of 30 swaps at 250 make 7500. Placeholders are
// filled by position, and the order differs between texts: %2 is the pack in the notes but the
// swap count in the line name.
const Policy<SwapLog> industry::kBatterySwapPolicy{
    .party = &SwapLog::rider_or_fleet_account,
    .amount = {.count = &SwapLog::swaps_billed_count, .rate = &SwapLog::fee_per_swap},
    .gate = {.measure = &SwapLog::measured_soh_percent, .atLeast = 70,
             .text = "Battery SOH Safety Gate Blocked: Pack State-of-Health below 70% must be quarantined instead of "
                     "dispatched."},
    .document = &SwapLog::invoice_doc_number,
    .notes = {"E-Mobility Battery Swap Sub %1 (Pack %2 · SOH %3% · %4 swaps)",
              {&SwapLog::swap_ticket_number, &SwapLog::battery_pack_serial_id, {&SwapLog::measured_soh_percent, 0},
               &SwapLog::swaps_billed_count}},
    .lines = {{.name = {"%1 — Fleet Battery Swaps (%2 swaps · Pack %3)",
                        {&SwapLog::swap_ticket_number, &SwapLog::swaps_billed_count, &SwapLog::battery_pack_serial_id}},
               .unit = "swap", .billed = true}},
    .summary = {"Dispatched %1 (%2 · SOH %3% · %4 %5)",
                {&SwapLog::swap_ticket_number, &SwapLog::battery_pack_serial_id, {&SwapLog::measured_soh_percent, 0},
                 &SwapLog::currency, Arg<SwapLog>::amount(0)}},
    .firstCheck = "Enter fleet/rider account and valid swap billing count & rate.",
    .failure = "Failed to issue battery-swap fleet invoice.", .auditType = "ev_battery_swap_billed"};

} // namespace zuvenika
