#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A tipper load of aggregate: its net tonnes (gross less tare) invoiced at the rate, with the
// royalty cess per tonne on a line of its own, once the weighbridge certificate is given.
#define ZUVENIKA_QUARRY_AGGREGATE_DISPATCH_TICKET(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ticket_number) \
    F(Text, contractor_client_name) \
    F(Text, aggregate_grade_and_truck, "Machine-Cut Ballast 1/2in · KDM 330Z") \
    F(Number, gross_truck_tonnes, 32) \
    F(Number, tare_truck_tonnes, 12) \
    F(Number, rate_per_tonne, 1850) \
    F(Number, mining_royalty_cess_per_tonne, 150) \
    F(Text, weighbridge_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dispatched_billed")
ZUVENIKA_INDUSTRY_RECORD(QuarryAggregateDispatchTicket, quarryAggregateDispatchTicketFromJson,
                         quarryAggregateDispatchTicketToJson, ZUVENIKA_QUARRY_AGGREGATE_DISPATCH_TICKET,
                         kQuarryDispatchTickets, quarryDispatchTickets, kQuarryDispatchPolicy);

} // namespace zuvenika
