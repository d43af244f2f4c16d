/*
 * Supplies the conformance rows of the orthotics case: the operation that approves and bills it,
 * the values a default case should hold, and the sum those values come to. The rows are joined by
 * the table name, written out as a string in each list. The operation is used twice, directly for
 * billing and through its typed constant among the names, so a changed signature shows up at
 * compile time.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispenseDevices)(const QString&, ProstheticsOrthoticsCase&, bool, const QString&,
                                                     FinancialDocument*, QString*) = &HealthVault::approveFitAndBillOrthotics;

// Being inline, the function and the constant above it can sit in a header that several sources
// include without clashing at link time.
inline MemberRows prostheticsOrthoticsCaseRows()
{
    MemberRows m;
    // The policy and the operation must belong to the same record, since the pair is what tells
    // the tables how this table is billed.
    m.families = {
        {"prosthetics_orthotics_cases_",
         industryFamily(industry::kOrthoticsCasePolicy, &HealthVault::approveFitAndBillOrthotics)},
    };
    // The fit trial starts as false and the sign-off reference as empty, so a default case carries
    // no approval of its own, although its status word already says approved.
    m.outsideDefaults = {
        {"prosthetics_orthotics_cases_", "socket_and_component_spec", "Below-Knee Carbon Socket + Dynamic Foot + Alignment"},
        {"prosthetics_orthotics_cases_", "devices_fabricated", 1},
        {"prosthetics_orthotics_cases_", "unit_fabrication_fee", 185000},
        {"prosthetics_orthotics_cases_", "gait_trial_and_physio_fitting_fee", 25000},
        {"prosthetics_orthotics_cases_", "clinical_fit_trial_passed", false},
        {"prosthetics_orthotics_cases_", "prosthetist_sign_off_ref", ""},
        {"prosthetics_orthotics_cases_", "status", "clinical_fit_approved_dispensed"},
    };
    // With one device the fabrication fee counts once: 1 x 185000 + 25000 = 210000. Two devices by
    // default would make it 395000.
    m.bookedDefaults = {{"prosthetics_orthotics_cases_", 210000, "1020"}};
    // The addresses cover the fields, both JSON converters, the getter and the operation. The two
    // casts settle which version of a shared function name is meant, which the compiler could not
    // tell from the name alone.
    m.names = named(&ProstheticsOrthoticsCase::id, &ProstheticsOrthoticsCase::tenant_id,
                    &ProstheticsOrthoticsCase::orthotics_case_number,
                    &ProstheticsOrthoticsCase::patient_or_rehab_center,
                    &ProstheticsOrthoticsCase::socket_and_component_spec,
                    &ProstheticsOrthoticsCase::devices_fabricated, &ProstheticsOrthoticsCase::unit_fabrication_fee,
                    &ProstheticsOrthoticsCase::gait_trial_and_physio_fitting_fee,
                    &ProstheticsOrthoticsCase::clinical_fit_trial_passed,
                    &ProstheticsOrthoticsCase::prosthetist_sign_off_ref, &ProstheticsOrthoticsCase::receipt_doc_number,
                    &ProstheticsOrthoticsCase::status, &ProstheticsOrthoticsCase::currency,
                    &ProstheticsOrthoticsCase::created_at, &prostheticsOrthoticsCaseFromJson,
                    &prostheticsOrthoticsCaseToJson, &HealthVault::getProstheticsOrthoticsCases,
                    static_cast<bool (*)(const ProstheticsOrthoticsCase&)>(&industry::passesGate),
                    static_cast<QString (*)(const ProstheticsOrthoticsCase&)>(&industry::referenceSample),
                    kDispenseDevices);
    return m;
}

} // namespace zuvenika::test::conformance
