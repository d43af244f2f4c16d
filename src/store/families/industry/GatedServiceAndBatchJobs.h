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

// A vehicle sold at its list price less the trade-in, once the logbook transfer is verified and
// the chassis inspection is given.
#define ZUVENIKA_CAR_DEALERSHIP_SALES_DEAL(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, deal_number) \
    F(Text, buyer_name_and_id) \
    F(Text, vehicle_make_model_chassis, "2020 Hybrid SUV · CH-HYB80-1142") \
    F(Number, vehicle_list_price, 4200000) \
    F(Number, trade_in_allowance_credit, 1200000) \
    F(Flag, ntsa_tims_logbook_verified) \
    F(Text, chassis_inspection_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ntsa_transferred_released")
ZUVENIKA_INDUSTRY_RECORD(CarDealershipSalesDeal, carDealershipSalesDeal, ZUVENIKA_CAR_DEALERSHIP_SALES_DEAL,
                         kCarDealershipDeals, carDealershipDeals, kCarDealPolicy)

// Fabric dyed by the yard (at least ten), once its wash colourfastness grade is at least 4.0.
#define ZUVENIKA_TEXTILE_DYE_HOUSE_MILL_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dye_batch_number) \
    F(Text, garment_buyer_or_apparel_client) \
    F(Text, fabric_and_pantone_shade, "100% Combed Cotton Twill · Pantone 19-4052 Navy") \
    F(Number, yards_dyed_and_finished, 1500) \
    F(Number, rate_per_yard, 140) \
    F(Number, aatcc_wash_colorfastness_grade, 4.5) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "colorfast_cleared_dispatched")
ZUVENIKA_INDUSTRY_RECORD(TextileDyeHouseMillBatch, textileDyeHouseMillBatch, ZUVENIKA_TEXTILE_DYE_HOUSE_MILL_BATCH,
                         kTextileDyeHouseBatches, textileDyeHouseBatches, kDyeBatchPolicy)

// Water samples at a fee each (at least one), once the pH is within 6.5 to 8.5, the discharge
// limit passed and the lead chemist signed.
#define ZUVENIKA_ENVIRONMENTAL_WATER_LAB_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, lab_cert_number) \
    F(Text, client_factory_or_estate) \
    F(Text, sample_type_and_source, "Effluent Discharge & Borehole Potability · 6 Params") \
    F(Whole, samples_analyzed_count, 6, 1) \
    F(Number, fee_per_sample_suite, 8500) \
    F(Number, measured_ph_level, 7.2) \
    F(Flag, nema_effluent_limit_passed) \
    F(Text, lead_chemist_sign_off_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "nema_cleared_invoiced")
ZUVENIKA_INDUSTRY_RECORD(EnvironmentalWaterLabOrder, environmentalWaterLabOrder,
                         ZUVENIKA_ENVIRONMENTAL_WATER_LAB_ORDER, kEnvironmentalWaterLabOrders,
                         environmentalWaterLabOrders, kWaterLabPolicy)

// A governor fitted plus a year's telematics, once the tamper seal is verified and the
// calibration certificate is given.
#define ZUVENIKA_FLEET_GPS_SPEED_GOVERNOR_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, seal_cert_number) \
    F(Text, fleet_operator_name) \
    F(Text, vehicle_plate_and_unit_spec, "KDN 408G Truck · 80kph Limiter + 4G GPS") \
    F(Number, hardware_fitting_fee, 24000) \
    F(Number, annual_sim_telematics_sub_fee, 12000) \
    F(Flag, ntsa_tamper_seal_verified) \
    F(Text, ntsa_calibration_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "sealed_calibrated_paid")
ZUVENIKA_INDUSTRY_RECORD(FleetGpsSpeedGovernorOrder, fleetGpsSpeedGovernorOrder,
                         ZUVENIKA_FLEET_GPS_SPEED_GOVERNOR_ORDER, kFleetGpsGovernorOrders, fleetGpsGovernorOrders,
                         kSpeedGovernorPolicy)

// The audit retainer plus the tax and secretarial fee, once the working papers are cleared and
// the partner signed; the sign-off comes before its flag.
#define ZUVENIKA_CPA_AUDIT_TAX_ENGAGEMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, engagement_number) \
    F(Text, client_company_name) \
    F(Text, statutory_filing_scope, "FY2025 Statutory Audit, iTax IT2C & Annual Returns") \
    F(Number, audit_retainer_fee, 180000) \
    F(Number, tax_advisory_and_sec_fee, 45000) \
    F(Text, icpak_partner_sign_off_ref) \
    F(Flag, working_papers_cleared) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "partner_signed_billed")
ZUVENIKA_INDUSTRY_RECORD(CpaAuditTaxEngagement, cpaAuditTaxEngagement, ZUVENIKA_CPA_AUDIT_TAX_ENGAGEMENT,
                         kCpaAuditTaxEngagements, cpaAuditTaxEngagements, kAuditEngagementPolicy)

// Cartons printed at a unit price (at least 100 units) plus the plate and die setup, once the
// ink-migration test passed and the packaging certificate is given.
#define ZUVENIKA_PACKAGING_PRINT_RUN_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, print_run_number) \
    F(Text, fmcg_brand_client) \
    F(Text, carton_and_substrate_spec, "5-Ply Export Avocado Cartons · 4-Color Flexo") \
    F(Whole, carton_units_ordered, 5000, 100) \
    F(Number, unit_print_price, 42) \
    F(Number, flexo_plate_and_die_setup_fee, 28000) \
    F(Flag, food_grade_migration_qc_passed) \
    F(Text, brc_kebs_packaging_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "qc_cleared_palletized")
ZUVENIKA_INDUSTRY_RECORD(PackagingPrintRunOrder, packagingPrintRunOrder, ZUVENIKA_PACKAGING_PRINT_RUN_ORDER,
                         kPackagingPrintRunOrders, packagingPrintRunOrders, kPrintRunPolicy)

} // namespace zuvenika
