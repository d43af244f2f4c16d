#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kReadyMixConcreteBatchTicketDispatchedBilled[] = "dispatched_billed";

// A transit mixer's batch to a project site, invoiced on dispatch: the volume at its rate and the
// boom pump when deployed. It leaves the plant only with a slump of 50 to 150 mm.
#define ZUVENIKA_READY_MIX_CONCRETE_BATCH_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ticket_number) /* "RMX-CUB-0001" */ \
    F(Text, project_site_name) \
    F(Text, mix_strength_grade, "C30 Structural") \
    F(Number, measured_slump_mm, 95) \
    F(Number, dispatched_volume_cubic_m, 8) \
    F(Number, rate_per_cubic_m, 12500) \
    F(Number, pump_hire_addon, 15000) /* 0.01 or less: no pump */ \
    F(Number, measured_28_day_cube_mpa, 32.5) \
    F(Text, invoice_doc_number) \
    F(Text, status, kReadyMixConcreteBatchTicketDispatchedBilled) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(ReadyMixConcreteBatchTicket, readyMixConcreteBatchTicketFromJson,
                       readyMixConcreteBatchTicketToJson, ZUVENIKA_READY_MIX_CONCRETE_BATCH_TICKET,
                       kReadyMixConcreteTickets, kReadyMixPolicy);

} // namespace zuvenika
