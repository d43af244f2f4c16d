#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A building's lifts at the monthly retainer each (at least one unit), once the safety brakes and
// interlocks passed and the DOSH certificate is given.
#define ZUVENIKA_ELEVATOR_LIFT_AMC_CONTRACT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, amc_log_number) \
    F(Text, building_or_tower_name) \
    F(Text, lift_shafts_and_load_spec, "4x Passenger Lifts · 1000kg Traction") \
    F(Whole, elevator_units_count, 4, 1) \
    F(Number, monthly_retainer_per_unit, 18000) \
    F(Text, dosh_inspection_cert_ref) \
    F(Flag, safety_brakes_and_interlock_passed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dosh_cleared_billed")
ZUVENIKA_INDUSTRY_RECORD(ElevatorLiftAmcContract, elevatorLiftAmcContractFromJson, elevatorLiftAmcContractToJson,
                         ZUVENIKA_ELEVATOR_LIFT_AMC_CONTRACT, kElevatorLiftAmcContracts, elevatorLiftAmcContracts,
                         kLiftAmcPolicy);

} // namespace zuvenika
