// Service jobs and batches as data for the verify-and-bill kit: each a paid receipt or an unpaid
// invoice once its gate is met.
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using Enrolment = SportsAcademyEnrollment;
// The notes say "Medical Waiver Signed" also when a caller switched the gate off.
ZUVENIKA_INDUSTRY_BILL(Enrolment, SportsAcademyEnrollments, verifyMedicalAndEnrollAthlete, kSportsAcademyPolicy){
    .party = &Enrolment::athlete_and_guardian_name,
    .amount = {.rate = &Enrolment::term_coaching_fee, .fee = &Enrolment::kit_and_jersey_bundle_fee},
    .gate = {.flag = &Enrolment::medical_fitness_and_waiver_signed,
             .text = "Sports Medical Clearance Gate Blocked: Signed athlete medical fitness and guardian waiver are "
                     "required."},
    .variant = Variant::Receipt, .document = &Enrolment::receipt_doc_number,
    .notes = {"Sports Academy %1 (%2 · Medical Waiver Signed)",
              {&Enrolment::enrollment_number, &Enrolment::discipline_and_age_group}},
    .lines = {{{"%1 — Term Coaching & Training Kit (%2)",
                {&Enrolment::enrollment_number, &Enrolment::discipline_and_age_group}}, "term"}},
    .summary = {"Enrolled %1 (%2 · %3 %4)", {&Enrolment::enrollment_number, &Enrolment::athlete_and_guardian_name,
                &Enrolment::currency, Arg<Enrolment>::amount(0)}},
    .firstCheck = "Enter athlete/guardian name and valid coaching term fee.",
    .failure = "Failed to issue sports academy receipt.", .auditType = "sports_academy_enrolled"};

using WasteLot = BiomedicalWasteAutoclaveLot;
ZUVENIKA_INDUSTRY_INVOICE(WasteLot, BiomedicalWasteLots, verifySporeTestAndInvoiceBioWaste, kBioWastePolicy){
    .party = &WasteLot::hospital_or_clinic_client,
    .amount = {.quantity = &WasteLot::gross_weight_kg, .floor = 1, .rate = &WasteLot::treatment_fee_per_kg},
    .gate = {.flag = &WasteLot::autoclave_spore_test_passed, .reference = &WasteLot::nema_bio_destruction_cert_ref,
             .text = "Biohazard Autoclave Gate Blocked: Passed autoclave spore-test and NEMA biomedical cert ref are "
                     "required.", .sample = "NEMA-BIOWST-2026-309"},
    .document = &WasteLot::invoice_doc_number,
    .notes = {"Biomedical Autoclave Manifest %1 (%2 · %3 kg · NEMA %4)",
              {&WasteLot::bio_manifest_number, &WasteLot::waste_class_and_bin_count, {&WasteLot::gross_weight_kg, 0},
               &WasteLot::nema_bio_destruction_cert_ref}},
    .lines = {{.name = {"%1 — Autoclave Treatment & NEMA Bio-Destruction (%2 kg)",
                        {&WasteLot::bio_manifest_number, {&WasteLot::gross_weight_kg, 0}}},
               .unit = "kg", .billed = true}},
    .summary = {"Cleared %1 (%2 · %3 kg · %4 %5)",
                {&WasteLot::bio_manifest_number, &WasteLot::hospital_or_clinic_client, {&WasteLot::gross_weight_kg, 0},
                 &WasteLot::currency, Arg<WasteLot>::amount(0)}},
    .firstCheck = "Enter hospital/clinic client and valid biomedical waste kg & rate.",
    .failure = "Failed to issue biomedical waste invoice.", .auditType = "biomedical_waste_autoclaved"};

using Cohort = OshSafetyTrainingCohort;
ZUVENIKA_INDUSTRY_BILL(Cohort, OshSafetyTrainingCohorts, certifyCohortAndBillOshTraining, kOshTrainingPolicy){
    .party = &Cohort::corporate_client_name,
    .amount = {.count = &Cohort::trainees_certified_count, .rate = &Cohort::fee_per_trainee},
    .gate = {.flag = &Cohort::practical_assessment_passed, .reference = &Cohort::nita_dosh_trainer_accred_ref,
             .text = "OSH Accreditation Gate Blocked: Practical exam pass and NITA/DOSH trainer accreditation ref are "
                     "required.", .sample = "NITA-DOSH-TRN-2026-814"},
    .variant = Variant::Receipt, .document = &Cohort::receipt_doc_number,
    .notes = {"OSH Safety Training %1 (%2 · %3 trainees · Accred %4)",
              {&Cohort::cohort_cert_number, &Cohort::course_and_trainer_spec, &Cohort::trainees_certified_count,
               &Cohort::nita_dosh_trainer_accred_ref}},
    .lines = {{.name = {"%1 — Accredited OSH & First-Aid Certification (%2 staff)",
                        {&Cohort::cohort_cert_number, &Cohort::trainees_certified_count}},
               .unit = "staff", .billed = true}},
    .summary = {"Certified %1 (%2 · %3 trainees · %4 %5)",
                {&Cohort::cohort_cert_number, &Cohort::corporate_client_name, &Cohort::trainees_certified_count,
                 &Cohort::currency, Arg<Cohort>::amount(0)}},
    .firstCheck = "Enter corporate client name and valid trainee count & course fee.",
    .failure = "Failed to issue OSH safety training receipt.", .auditType = "osh_training_certified"};

} // namespace zuvenika
