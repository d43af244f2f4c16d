/*
 * Bills armoured escort shifts through a policy that the macro call connects to the vault's
 * getters and billing method. The policy points at the record's fields for the price, the
 * clearance conditions and the printed texts, so changing a tariff on a record needs no change
 * here, while changing the formula or the gate does.
 */
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using Escort = ArmoredVipCitAssignment;
// The billing method gets its rules from the policy named last, so that argument decides which
// price and gate apply.
ZUVENIKA_INDUSTRY_BILL(TransportVault::getArmoredVipCitAssignments, TransportVault::sharedArmoredVipCitAssignments,
                       TransportVault::clearPsraAndBillVipEscort, kVipEscortPolicy);
// A whole number of shifts is multiplied by the rate and the insurance is added once, not per
// shift: 5 × 64000 + 45000 = 365000 with the defaults. The clearance reference serves twice, as a
// condition of the gate and as text in the notes and summary.
const Policy<Escort> industry::kVipEscortPolicy{
    .party = &Escort::bank_or_diplomatic_client,
    .amount = {.count = &Escort::escort_shifts_billed, .rate = &Escort::rate_per_shift,
               .fee = &Escort::armored_vault_insurance_fee},
    .gate = {.flag = &Escort::psra_licensed_and_briefed, .reference = &Escort::psra_guard_clearance_ref,
             .text = "PSRA Guard Compliance Gate Blocked: Verified PSRA licensed guard ID and route-briefing clearance "
                     "are required before armored dispatch.", .sample = "PSRA-CIT-OPS-2026-402"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Escort::receipt_doc_number,
    .notes = {"Armored Escort %1 (%2 · %3 shifts · PSRA %4)",
              {&Escort::escort_order_number, &Escort::armored_fleet_and_route_spec, &Escort::escort_shifts_billed,
               &Escort::psra_guard_clearance_ref}},
    .lines = {{{"%1 — Armored VIP / CIT Escort & Vault Insurance (%2 shifts)",
                {&Escort::escort_order_number, &Escort::escort_shifts_billed}}, "ops"}},
    .summary = {"Cleared %1 (%2 · %3 · %4 %5)",
                {&Escort::escort_order_number, &Escort::bank_or_diplomatic_client, &Escort::psra_guard_clearance_ref,
                 &Escort::currency, Arg<Escort>::amount(0)}},
    .firstCheck = "Enter bank/diplomatic client and valid armored escort shift rate.",
    .failure = "Failed to issue armored VIP/CIT escort receipt.", .auditType = "vip_cit_psra_cleared"};

} // namespace zuvenika
