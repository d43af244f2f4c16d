#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A cohort billed per trainee (at least one), once the practical is passed and the trainer's
// accreditation is given.
#define ZUVENIKA_OSH_SAFETY_TRAINING_COHORT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cohort_cert_number) \
    F(Text, corporate_client_name) \
    F(Text, course_and_trainer_spec, "First-Aid, Fire Marshal & Forklift Ops · 20 Staff") \
    F(Whole, trainees_certified_count, 20, 1) \
    F(Number, fee_per_trainee, 6500) \
    F(Flag, practical_assessment_passed) \
    F(Text, nita_dosh_trainer_accred_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "accredited_certified_paid")
ZUVENIKA_INDUSTRY_RECORD(OshSafetyTrainingCohort, oshSafetyTrainingCohortFromJson, oshSafetyTrainingCohortToJson,
                         ZUVENIKA_OSH_SAFETY_TRAINING_COHORT, kOshSafetyTrainingCohorts, oshSafetyTrainingCohorts,
                         kOshTrainingPolicy);

} // namespace zuvenika
