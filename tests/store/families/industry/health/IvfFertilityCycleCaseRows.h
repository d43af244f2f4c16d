/*
 * Sets out how the IVF cycle table is expected to behave: the operation that bills it under its
 * policy, its field defaults, the total booked from them and the symbols that must exist. The
 * signature constant and the families entry both name the same vault method, so a change to that
 * method's parameters is caught at the constant first. ivfFertilityCycleCaseRows() only assembles
 * these values and touches no database.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleIvfCycle)(const QString&, IvfFertilityCycleCase&, bool, const QString&,
                                                    FinancialDocument*, QString*) = &HealthVault::verifyWitnessAndBillIvfCycle;

inline MemberRows ivfFertilityCycleCaseRows()
{
    MemberRows m;
    m.families = {
        {"ivf_fertility_cycle_cases_", industryFamily(industry::kIvfCyclePolicy, &HealthVault::verifyWitnessAndBillIvfCycle)},
    };
    // The witness flag starts false with an empty log reference although the status default reads
    // as verified and settled. A test that needs a cleared case cannot take the status default as
    // proof of the flag.
    m.outsideDefaults = {
        {"ivf_fertility_cycle_cases_", "protocol_and_embryo_spec", "ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage"},
        {"ivf_fertility_cycle_cases_", "cycles_billed", 1},
        {"ivf_fertility_cycle_cases_", "fee_per_ivf_cycle", 420000},
        {"ivf_fertility_cycle_cases_", "embryology_lab_and_cryo_fee", 85000},
        {"ivf_fertility_cycle_cases_", "double_witness_and_consent_signed", false},
        {"ivf_fertility_cycle_cases_", "kmpdc_witness_log_ref", ""},
        {"ivf_fertility_cycle_cases_", "status", "witness_verified_cycle_settled"},
    };
    // One cycle at 420000 plus the 85000 lab and cryo fee comes to 505000. With a count of 1 the
    // product hides the multiplication: at 2 cycles the same sum would be 925000, with the fixed
    // fee added once.
    m.bookedDefaults = {{"ivf_fertility_cycle_cases_", 505000, "1020"}};
    // The overloads of passesGate and referenceSample are picked by casting to the form that takes
    // this record by const reference. Without the cast the compiler could not deduce which one is
    // meant.
    m.names = named(&IvfFertilityCycleCase::id, &IvfFertilityCycleCase::tenant_id,
                    &IvfFertilityCycleCase::ivf_cycle_number, &IvfFertilityCycleCase::patient_couple_or_panel,
                    &IvfFertilityCycleCase::protocol_and_embryo_spec, &IvfFertilityCycleCase::cycles_billed,
                    &IvfFertilityCycleCase::fee_per_ivf_cycle, &IvfFertilityCycleCase::embryology_lab_and_cryo_fee,
                    &IvfFertilityCycleCase::double_witness_and_consent_signed,
                    &IvfFertilityCycleCase::kmpdc_witness_log_ref, &IvfFertilityCycleCase::receipt_doc_number,
                    &IvfFertilityCycleCase::status, &IvfFertilityCycleCase::currency,
                    &IvfFertilityCycleCase::created_at, &ivfFertilityCycleCaseFromJson, &ivfFertilityCycleCaseToJson,
                    &HealthVault::getIvfFertilityCycleCases,
                    static_cast<bool (*)(const IvfFertilityCycleCase&)>(&industry::passesGate),
                    static_cast<QString (*)(const IvfFertilityCycleCase&)>(&industry::referenceSample),
                    kSettleIvfCycle);
    return m;
}

} // namespace zuvenika::test::conformance
