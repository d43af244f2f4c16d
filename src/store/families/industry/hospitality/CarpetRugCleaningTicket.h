#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// A rug cleaned by the square foot (at least one) plus a stain treatment, once the pre-wash
// inspection is signed.
#define ZUVENIKA_CARPET_RUG_CLEANING_TICKET(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ticket_number) \
    F(Text, client_name_and_phone) \
    F(Text, rug_material_and_roll_tag, "Persian Wool Rug · ROLL-104") \
    F(Number, area_sq_feet, 120) \
    F(Number, rate_per_sq_foot, 85) \
    F(Number, stain_treatment_addon, 1500) \
    F(Flag, pre_wash_inspection_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "washed_tagged_ready")
ZUVENIKA_INDUSTRY_RECORD(CarpetRugCleaningTicket, carpetRugCleaningTicketFromJson, carpetRugCleaningTicketToJson,
                         ZUVENIKA_CARPET_RUG_CLEANING_TICKET, kCarpetRugCleaningTickets, carpetRugCleaningTickets,
                         kCarpetRugPolicy);

} // namespace zuvenika
