#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Three verify-and-bill families (IndustryKit.h), each record billed once when its gate is met.
namespace zuvenika {

// A quarry blast invoiced to the site operator per kilogram of emulsion (at least 10 kg billed)
// plus the drilling and seismograph fee, once the peak vibration is at most 12 mm/s.
#define ZUVENIKA_QUARRY_BLASTING_OPERATION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, blast_job_number) \
    F(Text, quarry_or_mine_operator) \
    F(Text, drill_and_emulsion_spec, "85 Blast Holes · 1,400 kg Bulk Emulsion + Non-El Detonators") \
    F(Number, emulsion_kg_detonated, 1400) \
    F(Number, rate_per_kg_blasted, 420) \
    F(Number, drilling_and_seismo_monitor_fee, 162000) \
    F(Number, peak_vibration_mm_per_sec, 7.8) \
    F(Text, licensed_blaster_permit_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "seismo_safe_blasted_billed")
ZUVENIKA_INDUSTRY_RECORD(QuarryBlastingOperationJob, quarryBlastingOperationJob, ZUVENIKA_QUARRY_BLASTING_OPERATION_JOB,
                         kQuarryBlastingOperationJobs, quarryBlastingOperationJobs, kQuarryBlastPolicy)

// Hearing aids dispensed at a price per aid plus the audiogram and fitting fee, paid at once,
// once a calibrated audiogram is signed.
#define ZUVENIKA_AUDIOLOGY_HEARING_AID_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, audiology_order_number) \
    F(Text, patient_or_ent_clinic_name) \
    F(Text, aid_model_and_fitting_spec, "Bilateral Digital RIC Hearing Aids + Custom Ear Molds") \
    F(Whole, devices_dispensed, 2) \
    F(Number, price_per_hearing_aid, 125000) \
    F(Number, audiogram_and_rem_fitting_fee, 15000) \
    F(Flag, calibrated_audiogram_signed) \
    F(Text, audiologist_reg_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "audiogram_calibrated_dispensed")
ZUVENIKA_INDUSTRY_RECORD(AudiologyHearingAidOrder, audiologyHearingAidOrder, ZUVENIKA_AUDIOLOGY_HEARING_AID_ORDER,
                         kAudiologyHearingAidOrders, audiologyHearingAidOrders, kHearingAidPolicy)

// Satellite terminals installed at a fee each plus the alignment and licensing fee, paid at once,
// once the RF link margin reaches 6 dB.
#define ZUVENIKA_VSAT_SATELLITE_BACKHAUL_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sat_link_number) \
    F(Text, enterprise_or_mine_site_client) \
    F(Text, dish_and_modem_rf_spec, "1.8m Ku-Band VSAT + Enterprise LEO Failover + Mast") \
    F(Whole, terminals_installed, 2) \
    F(Number, fee_per_terminal_installed, 240000) \
    F(Number, rf_alignment_and_cak_fee, 60000) \
    F(Number, rf_link_margin_db, 8.4) \
    F(Text, cak_frequency_license_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "rf_margin_passed_commissioned")
ZUVENIKA_INDUSTRY_RECORD(VsatSatelliteBackhaulJob, vsatSatelliteBackhaulJob, ZUVENIKA_VSAT_SATELLITE_BACKHAUL_JOB,
                         kVsatSatelliteBackhaulJobs, vsatSatelliteBackhaulJobs, kVsatLinkPolicy)

} // namespace zuvenika
