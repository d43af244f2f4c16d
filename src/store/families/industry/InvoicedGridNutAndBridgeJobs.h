#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Three verify-and-bill families invoiced once their gate is met (IndustryKit.h): grid battery
// commissioning, roasted nut kernel exports and post-tensioned bridge spans.
namespace zuvenika {

// Grid battery storage commissioned per megawatt-hour (at least 1 billed) plus the SCADA relay and
// witness-test fee, once the anti-islanding trip test is signed and the grid witness certificate given.
#define ZUVENIKA_ROVEZ_GRID_BESS_COMMISSION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bess_job_number) \
    F(Text, grid_utility_or_industrial_park_client) \
    F(Text, bess_mwh_and_scada_relay_spec, "20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection") \
    F(Number, megawatt_hours_commissioned, 20) \
    F(Number, rate_per_mwh_commission, 260000) \
    F(Number, scada_relay_and_witness_test_fee, 400000) \
    F(Flag, ieee1547_anti_islanding_signed) \
    F(Text, epra_grid_witness_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ieee1547_bess_grid_commissioned")
ZUVENIKA_INDUSTRY_RECORD(RovezGridBessCommissionJob, rovezGridBessCommissionJob, ZUVENIKA_ROVEZ_GRID_BESS_COMMISSION_JOB,
                         kRovezGridBessJobs, rovezGridBessJobs, kGridBessPolicy)

// Vacuum-packed nut kernels invoiced per carton at the FOB price plus the peroxide laboratory and
// levy fee, once the peroxide value is at most 5 meq/kg and the directorate's certificate given.
#define ZUVENIKA_NUT_KERNEL_EXPORT_ROAST_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, nut_lot_number) \
    F(Text, export_roaster_or_retail_buyer) \
    F(Text, kernel_style_and_vac_pack_spec, "Style 1S Whole Macadamia Kernels · 250x 11.34kg Vacuum Foil Cartons") \
    F(Whole, vacuum_cartons_packed, 250) \
    F(Number, fob_price_per_carton, 15200) \
    F(Number, peroxide_lab_and_afa_levy_fee, 100000) \
    F(Number, peroxide_value_meq_kg, 2.1) \
    F(Text, afa_nuts_directorate_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "peroxide_afa_export_cleared")
ZUVENIKA_INDUSTRY_RECORD(NutKernelExportRoastLot, nutKernelExportRoastLot, ZUVENIKA_NUT_KERNEL_EXPORT_ROAST_LOT,
                         kNutKernelExportRoastLots, nutKernelExportRoastLots, kNutKernelPolicy)

// Bridge spans stressed at a rate per span plus the load-deflection and grouting fee, once the
// static load test is signed and the resident engineer's sign-off given.
#define ZUVENIKA_BRIDGE_POST_TENSION_SPAN_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bridge_span_job_number) \
    F(Text, highway_authority_or_epc_client) \
    F(Text, span_and_tendon_stress_spec, "45m Precast Box-Girder Span · 24 Post-Tensioned Strands + Static Load Test") \
    F(Whole, spans_stressed_count, 3) \
    F(Number, rate_per_bridge_span, 1450000) \
    F(Number, load_deflection_and_grouting_fee, 450000) \
    F(Flag, load_deflection_and_kenha_signed) \
    F(Text, kenha_resident_engineer_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kenha_load_deflection_cleared")
ZUVENIKA_INDUSTRY_RECORD(BridgePostTensionSpanJob, bridgePostTensionSpanJob, ZUVENIKA_BRIDGE_POST_TENSION_SPAN_JOB,
                         kBridgePostTensionJobs, bridgePostTensionJobs, kBridgeSpanPolicy)

} // namespace zuvenika
