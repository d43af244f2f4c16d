#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Six verify-and-bill families (IndustryKit.h): prosthetic fittings, safari itineraries, galvanized
// steel, exported honey, forensic engagements and dry-dock haul-outs. A count keeps what was
// stored (the bill raises it, the reader does not); a pass flag starts false, a sign-off reference
// empty, and a measured value keeps its sample reading.
namespace zuvenika {

// Devices fabricated at a fee each (at least one) plus the fitting fee, paid at once, once the
// fit trial passed under a prosthetist's sign-off.
#define ZUVENIKA_PROSTHETICS_ORTHOTICS_CASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, orthotics_case_number) \
    F(Text, patient_or_rehab_center) \
    F(Text, socket_and_component_spec, "Below-Knee Carbon Socket + Dynamic Foot + Alignment") \
    F(Whole, devices_fabricated, 1) \
    F(Number, unit_fabrication_fee, 185000) \
    F(Number, gait_trial_and_physio_fitting_fee, 25000) \
    F(Flag, clinical_fit_trial_passed) \
    F(Text, prosthetist_sign_off_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "clinical_fit_approved_dispensed")
ZUVENIKA_INDUSTRY_RECORD(ProstheticsOrthoticsCase, prostheticsOrthoticsCase, ZUVENIKA_PROSTHETICS_ORTHOTICS_CASE,
                         kProstheticsOrthoticsCases, prostheticsOrthoticsCases, kOrthoticsCasePolicy)

// Travellers at the package price (at least one) plus the conservancy and vehicle fee, paid at
// once, once the operator's licence and bond are cleared.
#define ZUVENIKA_SAFARI_TOUR_ITINERARY_BOOKING(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, itinerary_booking_number) \
    F(Text, corporate_or_travel_group_name) \
    F(Text, camps_and_park_route_spec, "6-Day Mara + Amboseli Luxury Camps + KWS Park Passes") \
    F(Whole, travelers_count, 8) \
    F(Number, package_fee_per_traveler, 145000) \
    F(Number, conservancy_and_vehicle_fee, 160000) \
    F(Flag, kato_bond_and_tra_license_valid) \
    F(Text, tra_kato_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kato_bonded_itinerary_settled")
ZUVENIKA_INDUSTRY_RECORD(SafariTourItineraryBooking, safariTourItineraryBooking,
                         ZUVENIKA_SAFARI_TOUR_ITINERARY_BOOKING, kSafariTourItineraryBookings,
                         safariTourItineraryBookings, kSafariItineraryPolicy)

// Steel galvanized by the tonne (at least half a tonne) plus pickling, invoiced once the zinc
// coating measures at least 85.0 um and the gauge certificate is given.
#define ZUVENIKA_HOT_DIP_GALVANIZING_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, galv_batch_number) \
    F(Text, steel_fabricator_client) \
    F(Text, steel_profile_and_coating_spec, "Transmission Tower Angles · ISO-1461 Hot-Dip Zinc") \
    F(Number, metric_tonnes_coated, 18.5) \
    F(Number, rate_per_metric_tonne, 68000) \
    F(Number, acid_pickle_and_passivation_fee, 42000) \
    F(Number, zinc_coating_microns, 96) \
    F(Text, iso1461_qc_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "iso1461_micron_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(HotDipGalvanizingBatch, hotDipGalvanizingBatch, ZUVENIKA_HOT_DIP_GALVANIZING_BATCH,
                         kHotDipGalvanizingBatches, hotDipGalvanizingBatches, kGalvanizingBatchPolicy)

// Honey packed for export by the kilogram (at least one) plus the lab fee, invoiced once the
// moisture is at most 20.0 % and the antibiotic-free certificate is given. Not the bottled honey
// batches of ApiaryHoneyExtractionBatch.h: a list of its own under another key.
#define ZUVENIKA_APIARY_HONEY_EXPORT_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, honey_batch_number) \
    F(Text, buyer_or_export_packer) \
    F(Text, floral_source_and_pack_spec, "Baringo Acacia Raw Honey · 25kg Food-Grade Drums") \
    F(Number, net_kilograms_packed, 400) \
    F(Number, price_per_kilogram, 850) \
    F(Number, filtering_and_kebs_lab_fee, 18000) \
    F(Number, moisture_percent, 17.6) \
    F(Text, antibiotic_free_kebs_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kebs_moisture_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(ApiaryHoneyExportBatch, apiaryHoneyExportBatch, ZUVENIKA_APIARY_HONEY_EXPORT_BATCH,
                         kApiaryHoneyExportBatches, apiaryHoneyExportBatches, kHoneyExportPolicy)

// Forensic hours at the partner rate (at least one) plus the court fee, paid at once, once the
// engagement is signed and the affidavit's filing reference is given.
#define ZUVENIKA_FORENSIC_LITIGATION_ENGAGEMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, litigation_case_number) \
    F(Text, law_firm_or_corporate_client) \
    F(Text, case_brief_and_court_spec, "Commercial Court Tracing Audit + Expert Witness Testimony") \
    F(Number, forensic_hours_billed, 45) \
    F(Number, hourly_partner_rate, 14000) \
    F(Number, court_appearance_and_report_fee, 120000) \
    F(Flag, engagement_and_affidavit_signed) \
    F(Text, court_affidavit_filing_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "affidavit_sworn_fee_settled")
ZUVENIKA_INDUSTRY_RECORD(ForensicLitigationEngagement, forensicLitigationEngagement,
                         ZUVENIKA_FORENSIC_LITIGATION_ENGAGEMENT, kForensicLitigationEngagements,
                         forensicLitigationEngagements, kForensicEngagementPolicy)

// Whole slipway days (at least one) at the haul-out rate plus antifouling, paid at once, once the
// surveyor's hull report is signed and the seaworthiness reference is given.
#define ZUVENIKA_YACHT_SLIPWAY_DRY_DOCK_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dry_dock_job_number) \
    F(Text, vessel_owner_or_charter_fleet) \
    F(Text, hull_work_and_antifoul_spec, "18m Catamaran · Slipway Haul-Out + Copper Antifouling") \
    F(Whole, slipway_days_occupied, 7) \
    F(Number, daily_haul_out_rate, 42000) \
    F(Number, antifoul_paint_and_anodes_fee, 186000) \
    F(Flag, kma_hull_survey_signed) \
    F(Text, kma_seaworthiness_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kma_seaworthy_relaunched")
ZUVENIKA_INDUSTRY_RECORD(YachtSlipwayDryDockJob, yachtSlipwayDryDockJob, ZUVENIKA_YACHT_SLIPWAY_DRY_DOCK_JOB,
                         kYachtSlipwayDryDockJobs, yachtSlipwayDryDockJobs, kDryDockJobPolicy)

} // namespace zuvenika
