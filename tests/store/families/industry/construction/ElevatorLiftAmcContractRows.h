/*
 * Describes ElevatorLiftAmcContract to the conformance tables in three steps: the policy and
 * operation that bill it, the default values of its columns with the amount booked from them, and
 * the addresses of its members and functions. The operation takes a QString after its bool, a
 * parameter that kInspectLift fixes in its type while industryFamily receives the same address
 * directly. The steps do not depend on each other's order, but the values in the default and
 * booked rows do have to agree.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kInspectLift)(const QString&, ElevatorLiftAmcContract&, bool, const QString&,
                                                 FinancialDocument*, QString*) = &ConstructionVault::inspectDoshAndBillLiftAmc;

inline MemberRows elevatorLiftAmcContractRows()
{
    MemberRows m;
    m.families = {
        {"elevator_lift_amc_contracts_",
         industryFamily(industry::kLiftAmcPolicy, &ConstructionVault::inspectDoshAndBillLiftAmc)},
    };
    // Column names here are plain strings, so renaming a field breaks the member addresses below
    // at compile time but not these rows, which must be changed by hand.
    m.outsideDefaults = {
        {"elevator_lift_amc_contracts_", "lift_shafts_and_load_spec", QString::fromUtf8("4x Passenger Lifts · 1000kg Traction")},
        {"elevator_lift_amc_contracts_", "elevator_units_count", 4},
        {"elevator_lift_amc_contracts_", "monthly_retainer_per_unit", 18000},
        {"elevator_lift_amc_contracts_", "dosh_inspection_cert_ref", ""},
        {"elevator_lift_amc_contracts_", "safety_brakes_and_interlock_passed", false},
        {"elevator_lift_amc_contracts_", "status", "dosh_cleared_billed"},
    };
    // The amount follows from the defaults above: 4 units at 18000 each give 72000. Changing
    // either default without this row would leave the two tables in disagreement.
    m.bookedDefaults = {{"elevator_lift_amc_contracts_", 72000, "1020"}};
    m.names = named(&ElevatorLiftAmcContract::id, &ElevatorLiftAmcContract::tenant_id,
                    &ElevatorLiftAmcContract::amc_log_number, &ElevatorLiftAmcContract::building_or_tower_name,
                    &ElevatorLiftAmcContract::lift_shafts_and_load_spec,
                    &ElevatorLiftAmcContract::elevator_units_count,
                    &ElevatorLiftAmcContract::monthly_retainer_per_unit,
                    &ElevatorLiftAmcContract::dosh_inspection_cert_ref,
                    &ElevatorLiftAmcContract::safety_brakes_and_interlock_passed,
                    &ElevatorLiftAmcContract::receipt_doc_number, &ElevatorLiftAmcContract::status,
                    &ElevatorLiftAmcContract::currency, &ElevatorLiftAmcContract::created_at,
                    &elevatorLiftAmcContractFromJson, &elevatorLiftAmcContractToJson,
                    &ConstructionVault::getElevatorLiftAmcContracts,
                    static_cast<bool (*)(const ElevatorLiftAmcContract&)>(&industry::passesGate),
                    static_cast<QString (*)(const ElevatorLiftAmcContract&)>(&industry::referenceSample), kInspectLift);
    // The table is a local built anew on each call, so callers share no static object and need no
    // set-up call first.
    return m;
}

} // namespace zuvenika::test::conformance
