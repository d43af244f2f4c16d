/*
 * Builds the one MemberRows value that describes a training cohort to the shared conformance
 * checks. The billing operation is paired with its policy under a table key, and the same key ties
 * the expected defaults and the booked amount to that family, so a renamed key has to change in
 * every row. The operation's address sits in a typed constant declared first, because the list of
 * names at the end takes it along with the record's fields and helpers. Nothing is kept between
 * calls: each call returns a fresh value.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifyCohort)(const QString&, OshSafetyTrainingCohort&, bool, const QString&,
                                                   FinancialDocument*,
                                                   QString*) = &ConstructionVault::certifyCohortAndBillOshTraining;

inline MemberRows oshSafetyTrainingCohortRows()
{
    MemberRows m;
    m.families = {
        {"osh_safety_training_cohorts_",
         industryFamily(industry::kOshTrainingPolicy, &ConstructionVault::certifyCohortAndBillOshTraining)},
    };
    m.outsideDefaults = {
        {"osh_safety_training_cohorts_", "course_and_trainer_spec",
         QString::fromUtf8("First-Aid, Fire Marshal & Forklift Ops · 20 Staff")},
        {"osh_safety_training_cohorts_", "trainees_certified_count", 20},
        {"osh_safety_training_cohorts_", "fee_per_trainee", 6500},
        {"osh_safety_training_cohorts_", "practical_assessment_passed", false},
        {"osh_safety_training_cohorts_", "nita_dosh_trainer_accred_ref", ""},
        {"osh_safety_training_cohorts_", "status", "accredited_certified_paid"},
    };
    // The booked amount follows from the defaults above: 20 trainees at 6500 each make 130000. A
    // change to either default has to be carried into this figure.
    m.bookedDefaults = {{"osh_safety_training_cohorts_", 130000, "1020"}};
    // passesGate and referenceSample are shared names, used for other records too, so a bare
    // address would not say which one is meant. The cast to a function taking this record picks
    // it.
    m.names = named(&OshSafetyTrainingCohort::id, &OshSafetyTrainingCohort::tenant_id,
                    &OshSafetyTrainingCohort::cohort_cert_number, &OshSafetyTrainingCohort::corporate_client_name,
                    &OshSafetyTrainingCohort::course_and_trainer_spec,
                    &OshSafetyTrainingCohort::trainees_certified_count, &OshSafetyTrainingCohort::fee_per_trainee,
                    &OshSafetyTrainingCohort::practical_assessment_passed,
                    &OshSafetyTrainingCohort::nita_dosh_trainer_accred_ref,
                    &OshSafetyTrainingCohort::receipt_doc_number, &OshSafetyTrainingCohort::status,
                    &OshSafetyTrainingCohort::currency, &OshSafetyTrainingCohort::created_at,
                    &oshSafetyTrainingCohortFromJson, &oshSafetyTrainingCohortToJson,
                    &ConstructionVault::getOshSafetyTrainingCohorts,
                    static_cast<bool (*)(const OshSafetyTrainingCohort&)>(&industry::passesGate),
                    static_cast<QString (*)(const OshSafetyTrainingCohort&)>(&industry::referenceSample),
                    kCertifyCohort);
    return m;
}

} // namespace zuvenika::test::conformance
