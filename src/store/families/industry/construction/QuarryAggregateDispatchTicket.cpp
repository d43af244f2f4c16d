/*
 * Invoices a tipper load of aggregate by its weight. The policy takes both its checked figure and
 * its charges from haulNetTonnes, so the weight tested and the weight billed cannot drift apart.
 * The vault's listing and invoicing methods are tied to that policy by the macro, and the policy
 * supplies the weighbridge gate, the document texts and the messages.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"

namespace zuvenika {

using Haul = QuarryAggregateDispatchTicket;
namespace {
// A negative tare counts as 0, so it cannot add weight, and a tare above the gross gives 0 rather
// than a negative load. A gross of 32 t with a tare of 12 t nets 20 t.
double haulNetTonnes(const Haul& r)
{
    return std::max(r.gross_truck_tonnes - std::max(r.tare_truck_tonnes, 0.0), 0.0);
}
Charges haulLines(const Haul& r)
{
    const double net = haulNetTonnes(r);
    // Material first, cess second, in the same order as the policy's line texts. 20 t at 1850 and
    // a cess of 150 make 37,000 and 3,000. A negative rate becomes 0, so neither charge can reduce
    // the other.
    return {{{net, std::max(r.rate_per_tonne, 0.0)}, {net, std::max(r.mining_royalty_cess_per_tonne, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getQuarryDispatchTickets, ConstructionVault::sharedQuarryDispatchTickets,
                          ConstructionVault::weighAndInvoiceQuarryDispatch, kQuarryDispatchPolicy);
const Policy<Haul> industry::kQuarryDispatchPolicy{
    .party = &Haul::contractor_client_name,
    .gate = {.reference = &Haul::weighbridge_cert_ref,
             .text = "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / NEMA quarry ticket "
                     "reference is mandatory."},
    .document = &Haul::invoice_doc_number,
    .notes = {"Quarry Weighbridge Dispatch %1 (%2 · %3t net · Cert %4)",
              {&Haul::ticket_number, &Haul::aggregate_grade_and_truck, Arg<Haul>::quantity(1),
               &Haul::weighbridge_cert_ref}},
    .lines = {{{"%1 — Quarry Aggregate Material (%2)", {&Haul::ticket_number, &Haul::aggregate_grade_and_truck}}, "t"},
              // a cess too small for a line of its own still counts in the total
              {{"%1 — Statutory County / Mining Tonnage Royalty Cess", {&Haul::ticket_number}}, "t", nullptr, nullptr,
               0.01}},
    .summary = {"Dispatched %1 (%2t · %3 %4)",
                {&Haul::ticket_number, Arg<Haul>::quantity(1), &Haul::currency, Arg<Haul>::amount(0)}},
    .firstCheck = "Enter contractor client name and valid gross/tare weighbridge tonnage.",
    .failure = "Failed to issue quarry weighbridge dispatch invoice.", .auditType = "quarry_dispatch_invoiced",
    .charges = haulLines, .checked = haulNetTonnes, .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
