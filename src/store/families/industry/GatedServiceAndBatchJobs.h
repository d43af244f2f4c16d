#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families of service jobs and batches, each billed on one receipt or invoice once
// its gate is met (IndustryKit.h). A pass flag starts false and a sign-off reference empty; a
// measured value keeps its sample reading; the sample references are only the inputs' placeholders.
namespace zuvenika {

// An athlete's term: the coaching fee plus the kit bundle, once the medical and waiver are signed.
#define ZUVENIKA_SPORTS_ACADEMY_ENROLLMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, enrollment_number) \
    F(Text, athlete_and_guardian_name) \
    F(Text, discipline_and_age_group, "U-14 Football & Swimming · Term 2") \
    F(Number, term_coaching_fee, 18000) \
    F(Number, kit_and_jersey_bundle_fee, 4500) \
    F(Flag, medical_fitness_and_waiver_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "enrolled_cleared_paid")
ZUVENIKA_INDUSTRY_RECORD(SportsAcademyEnrollment, sportsAcademyEnrollment, ZUVENIKA_SPORTS_ACADEMY_ENROLLMENT,
                         kSportsAcademyEnrollments, sportsAcademyEnrollments, kSportsAcademyPolicy)

// Clinical waste by the kilogram (at least one), once the spore test passed and the NEMA
// destruction certificate is given.
#define ZUVENIKA_BIOMEDICAL_WASTE_AUTOCLAVE_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bio_manifest_number) \
    F(Text, hospital_or_clinic_client) \
    F(Text, waste_class_and_bin_count, "Infectious Sharps & Red-Bag Waste · 18 Bins") \
    F(Number, gross_weight_kg, 420) \
    F(Number, treatment_fee_per_kg, 165) \
    F(Flag, autoclave_spore_test_passed) \
    F(Text, nema_bio_destruction_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "autoclaved_destroyed_invoiced")
ZUVENIKA_INDUSTRY_RECORD(BiomedicalWasteAutoclaveLot, biomedicalWasteAutoclaveLot,
                         ZUVENIKA_BIOMEDICAL_WASTE_AUTOCLAVE_LOT, kBiomedicalWasteLots, biomedicalWasteLots,
                         kBioWastePolicy)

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
ZUVENIKA_INDUSTRY_RECORD(OshSafetyTrainingCohort, oshSafetyTrainingCohort, ZUVENIKA_OSH_SAFETY_TRAINING_COHORT,
                         kOshSafetyTrainingCohorts, oshSafetyTrainingCohorts, kOshTrainingPolicy)

} // namespace zuvenika
