#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// An armoured escort by the shift (at least one) plus the vault insurance, once the guards are
// licensed and briefed and the clearance is given.
#define ZUVENIKA_ARMORED_VIP_CIT_ASSIGNMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, escort_order_number) \
    F(Text, bank_or_diplomatic_client) \
    F(Text, armored_fleet_and_route_spec, "B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards") \
    F(Whole, escort_shifts_billed, 5) \
    F(Number, rate_per_shift, 64000) \
    F(Number, armored_vault_insurance_fee, 45000) \
    F(Flag, psra_licensed_and_briefed) \
    F(Text, psra_guard_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "psra_cleared_escort_settled")
ZUVENIKA_INDUSTRY_RECORD(ArmoredVipCitAssignment, armoredVipCitAssignmentFromJson, armoredVipCitAssignmentToJson,
                         ZUVENIKA_ARMORED_VIP_CIT_ASSIGNMENT, kArmoredVipCitAssignments, armoredVipCitAssignments,
                         kVipEscortPolicy);

} // namespace zuvenika
