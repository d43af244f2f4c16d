#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families (IndustryKit.h) that invoice a job once its check is signed: glazing
// orders, site maintenance visits, e-waste lots and fabrication jobs.
namespace zuvenika {

// A glazing order: the openings' area with the offcut margin (0 to 40 %) at the installed rate per
// square metre, on a line of that area, once the safety glass is certified.
#define ZUVENIKA_GLASS_ALUMINUM_FAB_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fab_order_number) \
    F(Text, client_or_site_name) \
    F(Text, profile_and_glass_spec, "Thermal Break Aluminum · 8mm Toughened Clear") \
    F(Number, opening_width_meters, 2.5) \
    F(Number, opening_height_meters, 2) \
    F(Whole, window_units_count, 4, 1) \
    F(Number, offcut_waste_margin_pct, 10) \
    F(Number, rate_per_sq_meter_installed, 12500) \
    F(Flag, tempered_safety_certified) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "certified_glazing_billed")
ZUVENIKA_INDUSTRY_RECORD(GlassAluminumFabOrder, glassAluminumFabOrder, ZUVENIKA_GLASS_ALUMINUM_FAB_ORDER,
                         kGlassAluminumFabOrders, glassAluminumFabOrders, kGlazingOrderPolicy)

// A month's site maintenance: the retainer and the dosing materials on one invoice, once the dosing
// was found safe and a supervisor signed the site off.
#define ZUVENIKA_SITE_MAINTENANCE_DOSING_CONTRACT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, service_log_number) \
    F(Text, client_estate_or_hotel) \
    F(Text, service_scope_label, "Olympic Pool & 3-Acre Grounds · Weekly") \
    F(Number, monthly_retainer_fee, 45000) \
    F(Number, chemical_dosing_material_fee, 12000) \
    F(Flag, chlorine_or_pesticide_safe_passed) \
    F(Text, supervisor_site_sign_off) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "serviced_invoiced")
ZUVENIKA_INDUSTRY_RECORD(SiteMaintenanceDosingContract, siteMaintenanceDosingContract,
                         ZUVENIKA_SITE_MAINTENANCE_DOSING_CONTRACT, kSiteMaintenanceDosingLogs, siteMaintenanceDosingLogs,
                         kSiteDosingPolicy)

// An e-waste lot: its weight (at least 1 kg) at the disposal fee per kilogram, once its data wipe
// is certified and the permit clearance given.
#define ZUVENIKA_EWASTE_ITAD_MANIFEST(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, manifest_number) \
    F(Text, corporate_client_name) \
    F(Text, asset_lot_summary, "40x Retired Laptops & 6x Rack Servers") \
    F(Number, gross_ewaste_weight_kg, 320) \
    F(Number, disposal_fee_per_kg, 140) \
    F(Text, nist_data_wipe_cert_ref) \
    F(Flag, nema_ewaste_permit_cleared) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "wiped_destroyed_invoiced")
ZUVENIKA_INDUSTRY_RECORD(EwasteItadManifest, ewasteItadManifest, ZUVENIKA_EWASTE_ITAD_MANIFEST, kEwasteItadManifests,
                         ewasteItadManifests, kEwasteLotPolicy)

// A fabrication job: its machine hours (at least a quarter hour) at the hourly rate plus the
// material fee, once it passed its tolerance inspection and the inspector signed it off.
#define ZUVENIKA_CNC_FAB_BUREAU_JOB_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fab_job_number) \
    F(Text, client_or_engineer_name) \
    F(Text, cad_file_and_material_spec, "Bracket_v4.step · 6061-T6 Aluminum") \
    F(Number, spindle_or_print_hours, 6) \
    F(Number, hourly_machine_rate, 4500) \
    F(Number, material_stock_mass_fee, 8000) \
    F(Flag, cad_tolerance_qc_passed) \
    F(Text, qc_inspector_sign_off) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "qc_passed_invoiced")
ZUVENIKA_INDUSTRY_RECORD(CncFabBureauJobOrder, cncFabBureauJobOrder, ZUVENIKA_CNC_FAB_BUREAU_JOB_ORDER,
                         kCncFabBureauJobs, cncFabBureauJobs, kCncJobPolicy)

} // namespace zuvenika
