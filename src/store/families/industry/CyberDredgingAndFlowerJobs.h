#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Three verify-and-bill families (IndustryKit.h): a security operations retainer, a dredging and
// piling job and a cold-chain flower export lot, each billed once its gate is met. A cleared flag
// starts false and a reference empty; a measured value keeps its sample reading.
namespace zuvenika {

// Endpoints monitored (at least one billed) at the fee each plus the red-team and remediation fee,
// paid at once, once the rules of engagement are signed with no critical finding left open.
#define ZUVENIKA_CYBER_SOC_PENTEST_RETAINER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, soc_engagement_number) \
    F(Text, enterprise_or_bank_client) \
    F(Text, scope_and_endpoint_tier_spec, "24/7 MDR SOC (250 Endpoints) + External Red-Team Pentest") \
    F(Whole, endpoints_monitored, 250) \
    F(Number, fee_per_endpoint, 1800) \
    F(Number, red_team_and_remediation_fee, 150000) \
    F(Flag, roe_and_zero_critical_cleared) \
    F(Text, lead_pentester_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "roe_zero_critical_cleared")
ZUVENIKA_INDUSTRY_RECORD(CyberSocPentestRetainer, cyberSocPentestRetainer, ZUVENIKA_CYBER_SOC_PENTEST_RETAINER,
                         kCyberSocPentestRetainers, cyberSocPentestRetainers, kSocRetainerPolicy)

// Cubic metres dredged (at least one billed) at the rate plus mobilisation and the hydrographic
// survey, invoiced once the channel reaches at least 14.0 m below chart datum under the
// hydrographer's sign-off.
#define ZUVENIKA_MARINE_DREDGING_PILING_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dredging_job_number) \
    F(Text, port_authority_or_terminal_client) \
    F(Text, berth_and_seabed_spec, "Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling") \
    F(Number, cubic_meters_dredged, 12000) \
    F(Number, rate_per_cubic_meter, 420) \
    F(Number, mobilization_and_hydro_survey_fee, 360000) \
    F(Number, achieved_channel_depth_meters, 15.2) \
    F(Text, kpa_hydrographer_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "bathymetric_depth_cleared")
ZUVENIKA_INDUSTRY_RECORD(MarineDredgingPilingJob, marineDredgingPilingJob, ZUVENIKA_MARINE_DREDGING_PILING_JOB,
                         kMarineDredgingPilingJobs, marineDredgingPilingJobs, kDredgingPilingPolicy)

// Cartons packed (at least one billed) at the free-on-board price plus pre-cooling and the
// phytosanitary fee, invoiced once the core temperature is at most 4.0 C and the certificate is given.
#define ZUVENIKA_FLOWER_COLD_CHAIN_EXPORT_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, phyto_export_number) \
    F(Text, eu_auction_or_air_freight_buyer) \
    F(Text, cultivar_and_cold_box_spec, "Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons") \
    F(Whole, export_cartons_packed, 240) \
    F(Number, fob_price_per_carton, 6800) \
    F(Number, vacuum_precool_and_phyto_fee, 68000) \
    F(Number, packhouse_core_temp_celsius, 2.6) \
    F(Text, kephis_phytosanitary_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "coldchain_kephis_cleared")
ZUVENIKA_INDUSTRY_RECORD(FlowerColdChainExportLot, flowerColdChainExportLot, ZUVENIKA_FLOWER_COLD_CHAIN_EXPORT_LOT,
                         kFlowerColdChainExportLots, flowerColdChainExportLots, kColdChainFlowerPolicy)

} // namespace zuvenika
