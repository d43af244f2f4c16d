/*
 * Defines the record of a roadside recovery, with its charges, the way it is settled and the
 * number of the document issued. The field list is a macro, so the record and its JSON functions
 * are made from the same fields.
 */
#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A roadside recovery: hook-up, winch and loaded kilometres, invoiced to the insurer or receipted.
#define ZUVENIKA_ROADSIDE_TOW_RECOVERY_DISPATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dispatch_number) \
    F(Text, vehicle_owner_or_insurer) \
    F(Text, broken_vehicle_plate_and_location, "KDL 712M · Mai Mahiu Escarpment") \
    F(Number, base_hookup_fee, 6500) \
    F(Number, winch_extraction_fee, 4500) \
    F(Number, loaded_tow_distance_km, 55) \
    F(Number, rate_per_loaded_km, 200) \
    F(Text, settlement_mode, "insurer_claim_invoice") \
    F(Text, doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "recovered_billed")
// The settlement mode defaults to the insurer's invoice, so a dispatch left as it starts is
// invoiced; another text there gives a receipt.
ZUVENIKA_INDUSTRY_RECORD(RoadsideTowRecoveryDispatch, roadsideTowRecoveryDispatchFromJson,
                         roadsideTowRecoveryDispatchToJson, ZUVENIKA_ROADSIDE_TOW_RECOVERY_DISPATCH,
                         kRoadsideTowDispatches, roadsideTowDispatches, kTowRecoveryPolicy);

} // namespace zuvenika
