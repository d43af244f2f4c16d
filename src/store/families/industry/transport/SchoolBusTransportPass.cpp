/*
 * Bills a termly bus pass by reckoning three figures from the record: the tariff of its mode, the
 * balance still owed and the part of the payment to receipt. The policy hands these to the shared
 * billing operation as amount, gate, status and document total. The gate and the status both read
 * the same balance, so they agree on when a pass is settled.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

namespace {

// The tariff of the mode written exactly "one_way", else the two-way one.
double busTariff(const SchoolBusTransportPass& p)
{
    return nonNegative(p.trip_direction_mode == u"one_way" ? p.one_way_term_tariff : p.two_way_term_tariff);
}

double busBalance(const SchoolBusTransportPass& p)
{
    // Floored at zero, so overpaying leaves no negative balance: 20000 paid on a tariff of 18000
    // owes 0, while 12000 paid owes 6000.
    return nonNegative(busTariff(p) - nonNegative(p.amount_paid));
}

// An overpayment is change given, not receipted.
double busReceipted(const SchoolBusTransportPass& p)
{
    // The smaller of tariff and payment: 20000 paid on 18000 receipts 18000, and 12000 paid
    // receipts 12000.
    return std::min(busTariff(p), nonNegative(p.amount_paid));
}

} // namespace

using BusPass = SchoolBusTransportPass;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getSchoolBusTransportPasses, TransportVault::sharedSchoolBusTransportPasses,
                       TransportVault::issueSchoolBusPassAndVerifyBoarding, kSchoolBusPolicy);
// The amount is the full tariff, but documentTotal limits the receipt to what was paid.
const Policy<BusPass> industry::kSchoolBusPolicy{
    .party = &BusPass::student_and_parent_name, .amount = {.reckon = busTariff},
    .gate = {.text = "School Bus Boarding Gate Blocked: Term transport balance %1 %2 remains unpaid.",
             .holds = [](const BusPass& p) { return !(busBalance(p) > 0.01); },
             .refusal = [](const BusPass& p) {
                 return QStringLiteral("School Bus Boarding Gate Blocked: Term transport balance %1 %2 remains unpaid.")
                     .arg(p.currency, fixed(busBalance(p), 0));
             }},
    .variant = Variant::Receipt, .document = &BusPass::receipt_doc_number,
    .notes = {"School Bus Term Pass %1 (%2 · %3 · %4)",
              {&BusPass::pass_number, &BusPass::route_zone_and_bus, &BusPass::term_label, &BusPass::trip_direction_mode}},
    .lines = {{{"%1 — School Bus Termly Pass (%2)", {&BusPass::pass_number, &BusPass::route_zone_and_bus}}, "term"}},
    .summary = {"Cleared %1 (%2 · %3)", {&BusPass::pass_number, &BusPass::student_and_parent_name, &BusPass::route_zone_and_bus}},
    .firstCheck = "Enter student/parent name and valid zone transport tariff.",
    .failure = "Failed to issue school bus pass receipt.", .auditType = "school_bus_pass_issued",
    .statusOf = [](const BusPass& p) {
        // Uses the gate's own 0.01 tolerance, so change both together. The pending status matters
        // when the gate is off and a pass is issued with a balance.
        return busBalance(p) > 0.01 ? kSchoolBusTransportPassBalancePending : kSchoolBusTransportPassBoardingCleared;
    },
    .documentTotal = busReceipted};

} // namespace zuvenika
