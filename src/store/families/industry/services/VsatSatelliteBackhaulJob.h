#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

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
ZUVENIKA_INDUSTRY_RECORD(VsatSatelliteBackhaulJob, vsatSatelliteBackhaulJobFromJson, vsatSatelliteBackhaulJobToJson,
                         ZUVENIKA_VSAT_SATELLITE_BACKHAUL_JOB, kVsatSatelliteBackhaulJobs, vsatSatelliteBackhaulJobs,
                         kVsatLinkPolicy);

} // namespace zuvenika
