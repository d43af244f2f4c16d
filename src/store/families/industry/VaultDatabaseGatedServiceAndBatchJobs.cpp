// Service jobs and batches as data for the verify-and-bill kit: each a paid receipt or an unpaid
// invoice once its gate is met.
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using Enrolment = SportsAcademyEnrollment;
// The notes say "Medical Waiver Signed" also when a caller switched the gate off.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSportsAcademyEnrollments, VaultDatabase::sharedSportsAcademyEnrollments,
                       VaultDatabase::verifyMedicalAndEnrollAthlete, kSportsAcademyPolicy);
// The two fees add up to one amount: a coaching fee of 12,000 and a kit bundle of 3,500 give a
// single line of 15,500 in the unit "term". The gate rests on the flag alone, with no reference
// and no measured limit. The qualified name compiles only because the policy is already declared
// in namespace industry, and that declaration is also what lets the macro above name it before
// this definition.
const Policy<Enrolment> industry::kSportsAcademyPolicy{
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
// In this file the policies handed to the INVOICE macro leave the variant at its default, while
// those handed to the BILL macro set Variant::Receipt. Moving a family from an unpaid invoice to a
// paid receipt therefore means changing both the macro and the policy, along with the member that
// takes the document number.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getBiomedicalWasteLots, VaultDatabase::sharedBiomedicalWasteLots,
                          VaultDatabase::verifySporeTestAndInvoiceBioWaste, kBioWastePolicy);
// The amount is weight times rate, so 40 kg at 55 comes to 2,200. Marking the line as billed puts
// that quantity and rate on it instead of one unit at the whole amount. This works because the
// amount has no fee and no credit: with either added, quantity times rate would no longer equal
// the total. The gate wants both the passed spore test and a certificate reference. The texts read
// the weight from the record itself, not from the reckoned quantity.
const Policy<WasteLot> industry::kBioWastePolicy{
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
// The two reading methods and the certifying method are all bound to the one policy named last, so
// a change to the policy reaches them together. The method names must match what VaultDatabase
// declares.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getOshSafetyTrainingCohorts, VaultDatabase::sharedOshSafetyTrainingCohorts,
                       VaultDatabase::certifyCohortAndBillOshTraining, kOshTrainingPolicy);
// Trainees times fee makes the amount: 24 trainees at 2,500 come to 60,000, shown on the line as
// 24 staff at 2,500. As with the waste lots, there is no fee beside the rate, so the billed line
// equals the total. Designated initialisers must follow the order in which Policy declares its
// members, so a new entry goes in at its declared place and not simply at the end. The
// placeholders are filled by position, so the argument lists must keep the order of the text.
const Policy<Cohort> industry::kOshTrainingPolicy{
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

using VehicleDeal = CarDealershipSalesDeal;
// The list price is the amount's rate (one vehicle); the trade-in is taken off at 0 or more, and
// the notes show it as entered.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCarDealershipDeals, VaultDatabase::sharedCarDealershipDeals,
                       VaultDatabase::verifyNtsaAndReleaseVehicleDeal, kCarDealPolicy);
// A list price of 2,000,000 with a trade-in of 500,000 gives 1,500,000, and the single line
// carries that net figure, as its name says. A trade-in entered as -1,000 leaves the amount at the
// full list price. Both the logbook flag and the inspection reference are needed for release. The
// fallback method stands in when no payment method is given, and the money kind is set to goods,
// which the service families in this file leave at the default.
const Policy<VehicleDeal> industry::kCarDealPolicy{
    .party = &VehicleDeal::buyer_name_and_id,
    .amount = {.rate = &VehicleDeal::vehicle_list_price, .credit = &VehicleDeal::trade_in_allowance_credit},
    .gate = {.flag = &VehicleDeal::ntsa_tims_logbook_verified, .reference = &VehicleDeal::chassis_inspection_cert_ref,
             .text = "NTSA Logbook Gate Blocked: Verified NTSA TIMS transfer and chassis inspection ref are required "
                     "before release.", .sample = "NTSA-TIMS-2026-9941"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &VehicleDeal::receipt_doc_number,
    .notes = {"Showroom Vehicle Deal %1 (%2 · Trade-In %3 · NTSA %4)",
              {&VehicleDeal::deal_number, &VehicleDeal::vehicle_make_model_chassis,
               {&VehicleDeal::trade_in_allowance_credit, 0}, &VehicleDeal::chassis_inspection_cert_ref}},
    .lines = {{{"%1 — Vehicle Sale Net of Trade-In (%2)",
                {&VehicleDeal::deal_number, &VehicleDeal::vehicle_make_model_chassis}}, "unit"}},
    .summary = {"Released %1 (%2 · NTSA %3 · Net %4 %5)",
                {&VehicleDeal::deal_number, &VehicleDeal::buyer_name_and_id, &VehicleDeal::chassis_inspection_cert_ref,
                 &VehicleDeal::currency, Arg<VehicleDeal>::amount(0)}},
    .firstCheck = "Enter vehicle buyer details and valid net sale price after trade-in.",
    .failure = "Failed to issue showroom vehicle receipt.", .auditType = "car_dealership_vehicle_released",
    .money = FamilyMoney::Kind::Goods};

using DyeBatch = TextileDyeHouseMillBatch;
// The gate of this family is a measured grade, not a confirmation by the user, so the grade has to
// be on the record before the method is called.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getTextileDyeHouseBatches, VaultDatabase::sharedTextileDyeHouseBatches,
                          VaultDatabase::verifyColorfastAndInvoiceDyeBatch, kDyeBatchPolicy);
// Only a lower limit is set, so a grade of 4.0 passes and 3.9 is refused, and neither a flag nor a
// reference is asked for. The limit stands twice, as the number tested and inside the refusal
// text, and the two must be changed together. Yards times rate makes the amount, so 500 yards at
// 120 give 60,000 on a billed line. The floor of 10 belongs to that reckoning and has no part in
// the gate.
const Policy<DyeBatch> industry::kDyeBatchPolicy{
    .party = &DyeBatch::garment_buyer_or_apparel_client,
    .amount = {.quantity = &DyeBatch::yards_dyed_and_finished, .floor = 10, .rate = &DyeBatch::rate_per_yard},
    .gate = {.measure = &DyeBatch::aatcc_wash_colorfastness_grade, .atLeast = 4.0,
             .text = "Textile AATCC Colorfastness Gate Blocked: Wash colorfastness grade must be >= 4.0 before roll "
                     "dispatch."},
    .document = &DyeBatch::invoice_doc_number,
    .notes = {"Textile Dye Batch %1 (%2 · %3 yds · AATCC Grade %4)",
              {&DyeBatch::dye_batch_number, &DyeBatch::fabric_and_pantone_shade, {&DyeBatch::yards_dyed_and_finished, 0},
               {&DyeBatch::aatcc_wash_colorfastness_grade, 1}}},
    .lines = {{.name = {"%1 — Fabric Dyeing & Colorfast Finishing (%2 yds)",
                        {&DyeBatch::dye_batch_number, {&DyeBatch::yards_dyed_and_finished, 0}}},
               .unit = "yd", .billed = true}},
    .summary = {"Dispatched %1 (%2 · Grade %3 · %4 %5)",
                {&DyeBatch::dye_batch_number, &DyeBatch::garment_buyer_or_apparel_client,
                 {&DyeBatch::aatcc_wash_colorfastness_grade, 1}, &DyeBatch::currency, Arg<DyeBatch>::amount(0)}},
    .firstCheck = "Enter apparel client name and valid dyed yardage & rate.",
    .failure = "Failed to issue textile dye-house invoice.", .auditType = "textile_dye_batch_dispatched"};

using LabOrder = EnvironmentalWaterLabOrder;
// This is an invoice family, so the order is left unpaid when the certificate is billed, and the
// number goes to the invoice member named in the policy.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getEnvironmentalWaterLabOrders,
                          VaultDatabase::sharedEnvironmentalWaterLabOrders,
                          VaultDatabase::verifyNemaLimitsAndInvoiceLab, kWaterLabPolicy);
// Three conditions must hold together: the flag, a pH within the two limits, and the chemist's
// reference. A pH of 6.5 or 8.5 still passes, while 9.0 is refused even with the flag set, and so
// is a reading left at 0. The limits are repeated in the refusal text and have to change with it.
// The amount is samples times fee, so 6 samples at 4,500 make 27,000, and the billed line shows
// the 6 samples.
const Policy<LabOrder> industry::kWaterLabPolicy{
    .party = &LabOrder::client_factory_or_estate,
    .amount = {.count = &LabOrder::samples_analyzed_count, .rate = &LabOrder::fee_per_sample_suite},
    .gate = {.flag = &LabOrder::nema_effluent_limit_passed, .measure = &LabOrder::measured_ph_level, .atLeast = 6.5,
             .atMost = 8.5, .reference = &LabOrder::lead_chemist_sign_off_ref,
             .text = "NEMA Environmental Lab Gate Blocked: Effluent pH (6.5-8.5), discharge compliance pass, and lead "
                     "chemist sign-off are required.", .sample = "Chem. A. Sample · NEMA-LAB-104"},
    .document = &LabOrder::invoice_doc_number,
    .notes = {"Environmental Water Lab Cert %1 (%2 · pH %3 · Signed %4)",
              {&LabOrder::lab_cert_number, &LabOrder::sample_type_and_source, {&LabOrder::measured_ph_level, 1},
               &LabOrder::lead_chemist_sign_off_ref}},
    .lines = {{.name = {"%1 — Water & Effluent Lab Compliance Analysis (%2 samples)",
                        {&LabOrder::lab_cert_number, &LabOrder::samples_analyzed_count}},
               .unit = "sample", .billed = true}},
    .summary = {"Certified %1 (%2 · pH %3 · %4 %5)",
                {&LabOrder::lab_cert_number, &LabOrder::client_factory_or_estate, {&LabOrder::measured_ph_level, 1},
                 &LabOrder::currency, Arg<LabOrder>::amount(0)}},
    .firstCheck = "Enter client factory/estate and valid lab sample count & rate.",
    .failure = "Failed to issue environmental water lab invoice.", .auditType = "env_water_lab_certified"};

using GovernorOrder = FleetGpsSpeedGovernorOrder;
// The fitting is the amount's rate (one unit), the subscription its fee: each counts at least 0.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getFleetGpsGovernorOrders, VaultDatabase::sharedFleetGpsGovernorOrders,
                       VaultDatabase::sealGovernorAndBillTelematics, kSpeedGovernorPolicy);
// A fitting of 15,000 and a subscription of 6,000 make one line of 21,000 for one unit, so the
// receipt does not show the two parts separately. A negative subscription would count as 0 and not
// reduce the fitting. The gate needs the verified seal and the calibration reference, and that
// same reference is printed in both the notes and the audit summary. No fallback method is named
// here, unlike the vehicle deals, so the kit's own default applies.
const Policy<GovernorOrder> industry::kSpeedGovernorPolicy{
    .party = &GovernorOrder::fleet_operator_name,
    .amount = {.rate = &GovernorOrder::hardware_fitting_fee, .fee = &GovernorOrder::annual_sim_telematics_sub_fee},
    .gate = {.flag = &GovernorOrder::ntsa_tamper_seal_verified, .reference = &GovernorOrder::ntsa_calibration_cert_ref,
             .text = "NTSA Speed-Governor Gate Blocked: Verified tamper-proof seal and NTSA calibration certificate ref "
                     "are required.", .sample = "NTSA-GOV-2026-6620"},
    .variant = Variant::Receipt, .document = &GovernorOrder::receipt_doc_number,
    .notes = {"GPS & Speed-Governor %1 (%2 · NTSA %3)", {&GovernorOrder::seal_cert_number,
              &GovernorOrder::vehicle_plate_and_unit_spec, &GovernorOrder::ntsa_calibration_cert_ref}},
    .lines = {{{"%1 — NTSA Sealed Speed-Governor & 4G GPS Telematics", {&GovernorOrder::seal_cert_number}}, "unit"}},
    .summary = {"Sealed %1 (%2 · %3 · %4 %5)",
                {&GovernorOrder::seal_cert_number, &GovernorOrder::fleet_operator_name,
                 &GovernorOrder::ntsa_calibration_cert_ref, &GovernorOrder::currency, Arg<GovernorOrder>::amount(0)}},
    .firstCheck = "Enter fleet operator name and valid speed-governor/telematics fee.",
    .failure = "Failed to issue GPS & speed-governor receipt.", .auditType = "fleet_gps_governor_sealed",
    .money = FamilyMoney::Kind::Goods};

using Engagement = CpaAuditTaxEngagement;
// The engagement is billed as paid: the policy sets the receipt variant and stores the number in
// the receipt member, and this macro must stay in step with both.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCpaAuditTaxEngagements, VaultDatabase::sharedCpaAuditTaxEngagements,
                       VaultDatabase::signIcpakAndBillAuditEngagement, kAuditEngagementPolicy);
// The retainer is the rate for one engagement and the advisory charge is added as the fee, so
// 200,000 and 50,000 give one line of 250,000. Cleared working papers alone do not open the gate,
// because the partner's reference is required as well. That reference goes into the notes and the
// summary, which ties the receipt and the audit event to the same sign-off.
const Policy<Engagement> industry::kAuditEngagementPolicy{
    .party = &Engagement::client_company_name,
    .amount = {.rate = &Engagement::audit_retainer_fee, .fee = &Engagement::tax_advisory_and_sec_fee},
    .gate = {.flag = &Engagement::working_papers_cleared, .reference = &Engagement::icpak_partner_sign_off_ref,
             .text = "ICPAK Audit Partner Gate Blocked: Cleared working papers and licensed ICPAK partner sign-off ref "
                     "are required.", .sample = "CPA A. Sample · ICPAK-P/2048"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Engagement::receipt_doc_number,
    .notes = {"CPA Statutory Audit %1 (%2 · Partner %3)", {&Engagement::engagement_number,
              &Engagement::statutory_filing_scope, &Engagement::icpak_partner_sign_off_ref}},
    .lines = {{{"%1 — Statutory Audit, Tax & Co-Sec Filing (%2)",
                {&Engagement::engagement_number, &Engagement::statutory_filing_scope}}, "filing"}},
    .summary = {"Signed %1 (%2 · %3 · %4 %5)",
                {&Engagement::engagement_number, &Engagement::client_company_name,
                 &Engagement::icpak_partner_sign_off_ref, &Engagement::currency, Arg<Engagement>::amount(0)}},
    .firstCheck = "Enter client company name and valid audit/tax engagement fee.",
    .failure = "Failed to issue CPA audit engagement receipt.", .auditType = "cpa_audit_engagement_signed"};

using PrintRun = PackagingPrintRunOrder;
// One line at the whole amount, although it is reckoned per unit.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getPackagingPrintRunOrders, VaultDatabase::sharedPackagingPrintRunOrders,
                          VaultDatabase::verifyFoodGradeAndInvoicePrintRun, kPrintRunPolicy);
// The setup fee is why the line is not marked as billed: 5,000 cartons at 12 with a setup fee of
// 8,000 come to 68,000, but a line of 5,000 at 12 would show only 60,000. The fee is added once
// for the run, whatever its size. The minimum of 100 belongs to the carton count, not to the money
// or the gate. The texts print the cartons as the record holds them.
const Policy<PrintRun> industry::kPrintRunPolicy{
    .party = &PrintRun::fmcg_brand_client,
    .amount = {.count = &PrintRun::carton_units_ordered, .minimum = 100, .rate = &PrintRun::unit_print_price,
               .fee = &PrintRun::flexo_plate_and_die_setup_fee},
    .gate = {.flag = &PrintRun::food_grade_migration_qc_passed, .reference = &PrintRun::brc_kebs_packaging_cert_ref,
             .text = "Food-Grade Packaging QC Gate Blocked: Passed ink-migration safety test and BRC/KEBS cert ref are "
                     "required.", .sample = "KEBS-FOODPKG-2026-501"},
    .document = &PrintRun::invoice_doc_number,
    .notes = {"Packaging Print Run %1 (%2 · %3 cartons · Cert %4)",
              {&PrintRun::print_run_number, &PrintRun::carton_and_substrate_spec, &PrintRun::carton_units_ordered,
               &PrintRun::brc_kebs_packaging_cert_ref}},
    .lines = {{{"%1 — Food-Grade Carton/Label Print Run & Plates (%2 units)",
                {&PrintRun::print_run_number, &PrintRun::carton_units_ordered}}, "run"}},
    .summary = {"Palletized %1 (%2 · %3 cartons · %4 %5)",
                {&PrintRun::print_run_number, &PrintRun::fmcg_brand_client, &PrintRun::carton_units_ordered,
                 &PrintRun::currency, Arg<PrintRun>::amount(0)}},
    .firstCheck = "Enter FMCG brand client and valid carton run quantity & rate.",
    .failure = "Failed to issue packaging print run invoice.", .auditType = "packaging_print_run_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
