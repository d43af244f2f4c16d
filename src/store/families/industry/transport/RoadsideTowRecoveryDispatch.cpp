/*
 * Bills a roadside recovery, as an invoice to the insurer or as a receipt. A function adds up the
 * charges, and the policy points to it and holds the texts; the macro ties the vault's getters and
 * its dispatch operation to that policy. No gate is set, so no certificate or sign-off is asked
 * for.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

namespace {

// With the defaults, 6500 + 4500 + 55 km x 200 comes to 22000.
double towTotal(const RoadsideTowRecoveryDispatch& d)
{
    // There is no minimum distance: at 0 km only the hook-up and winch fees remain.
    return nonNegative(d.base_hookup_fee) + nonNegative(d.winch_extraction_fee) + nonNegative(d.loaded_tow_distance_km) * nonNegative(d.rate_per_loaded_km);
}

} // namespace

using TowJob = RoadsideTowRecoveryDispatch;
ZUVENIKA_INDUSTRY_RECEIPT(TransportVault::getRoadsideTowDispatches, TransportVault::sharedRoadsideTowDispatches,
                          TransportVault::dispatchAndBillTowRecovery, kTowRecoveryPolicy);
// Receipt is the variant unless the invoiced test at the end holds. The document field has a
// neutral name because it takes the number of either kind.
const Policy<TowJob> industry::kTowRecoveryPolicy{
    .party = &TowJob::vehicle_owner_or_insurer, .amount = {.reckon = towTotal}, .variant = Variant::Receipt,
    .document = &TowJob::doc_number,
    .notes = {"Roadside Flatbed Recovery %1 (%2 · %3 km)",
              {&TowJob::dispatch_number, &TowJob::broken_vehicle_plate_and_location, {&TowJob::loaded_tow_distance_km, 1}}},
    .lines = {{{"%1 — Flatbed Hook-Up, Winch & Loaded Tow (%2 km)",
                {&TowJob::dispatch_number, {&TowJob::loaded_tow_distance_km, 1}}}, "tow"}},
    .summary = {"Recovered %1 (%2 · %3 %4)", {&TowJob::dispatch_number, &TowJob::broken_vehicle_plate_and_location,
                                              &TowJob::currency, Arg<TowJob>::amount(0)}},
    .firstCheck = "Enter vehicle owner/insurer and valid hook-up / tow distance tariff.",
    .failure = "Failed to issue roadside recovery billing document.", .auditType = "roadside_tow_dispatched",
    // Exactly this mode, case and blanks as written, bills the insurer.
    .invoiced = [](const TowJob& d) { return d.settlement_mode == u"insurer_claim_invoice"; },
    .invoiceMethod = "Insurer Rescue Claim"};

} // namespace zuvenika
