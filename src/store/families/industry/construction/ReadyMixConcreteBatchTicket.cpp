// The ready-mix plant's batch tickets: each dispatch invoiced at once, the pump on its own line.
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"

namespace zuvenika {

using Ticket = ReadyMixConcreteBatchTicket;

ZUVENIKA_RECORD_DEFINE(ReadyMixConcreteBatchTicket, ZUVENIKA_READY_MIX_CONCRETE_BATCH_TICKET);
// The entry rules live here rather than in the policy, which gives no firstCheck of its own: a
// site name, and a volume and a rate each above 0.01. One message covers the three, so a new
// required member should also be named in that text.
const FamilySpec<Ticket> kReadyMixConcreteTickets{
    .family = FamilyRegistry::readyMixConcreteTickets, .initialStatus = kReadyMixConcreteBatchTicketDispatchedBilled,
    .require = {{.texts = {&Ticket::project_site_name},
                 .above = {{&Ticket::dispatched_volume_cubic_m, 0.01}, {&Ticket::rate_per_cubic_m, 0.01}},
                 .message = "Enter project site name, concrete volume (m³), and rate per m³."}}};

// The slump gate always applies.
ZUVENIKA_INDUSTRY_GATED(ConstructionVault::getReadyMixConcreteTickets, ConstructionVault::sharedReadyMixConcreteTickets,
                        ConstructionVault::dispatchReadyMixBatchWithSlumpGate, kReadyMixPolicy);
// Defined after the spec it names, so that the spec is initialised first when both need run-time
// initialisation. With the default figures, 8 m³ at 12,500 is 100,000 and the pump's 15,000 makes
// 115,000. The gate is a range with no reference to give: a slump of 95 mm passes, 45 or 160 does
// not. A pump charge of 0 leaves the concrete line alone on the invoice. The cube strength is
// quoted in the notes but is not part of the gate.
const Policy<Ticket> industry::kReadyMixPolicy{
    .spec = kReadyMixConcreteTickets, .party = &Ticket::project_site_name,
    .amount = {.quantity = &Ticket::dispatched_volume_cubic_m, .rate = &Ticket::rate_per_cubic_m,
               .fee = &Ticket::pump_hire_addon},
    .gate = {.measure = &Ticket::measured_slump_mm, .atLeast = 50, .atMost = 150,
             .text = "Ready-Mix Slump QC Rejected: Slump must be within 50–150 mm workability spec before mixer "
                     "dispatch."},
    .document = &Ticket::invoice_doc_number,
    .notes = {"Ready-Mix Concrete Ticket %1 (%2 · Slump %3mm · Cube %4 MPa)",
              {&Ticket::ticket_number, &Ticket::mix_strength_grade, {&Ticket::measured_slump_mm, 0},
               {&Ticket::measured_28_day_cube_mpa, 1}}},
    .lines = {{{"%1 — Transit Mixer %2 Concrete", {&Ticket::ticket_number, &Ticket::mix_strength_grade}}, "m3",
               &Ticket::dispatched_volume_cubic_m, &Ticket::rate_per_cubic_m},
              // a pump charge too small for a line of its own still counts in the total
              {{"%1 — Boom Concrete Pump Deployment", {&Ticket::ticket_number}}, "pour", nullptr,
               &Ticket::pump_hire_addon, 0.01}},
    .summary = {"Dispatched %1 (%2 m³ %3 -> %4)", {&Ticket::ticket_number, {&Ticket::dispatched_volume_cubic_m, 1},
                                                   &Ticket::mix_strength_grade, &Ticket::invoice_doc_number}},
    .failure = "Failed to issue ready-mix batch invoice.", .auditType = "readymix_batch_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
