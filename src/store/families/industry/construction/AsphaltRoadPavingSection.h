#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A paved road section by the square metre (at least ten) plus tack and markings, once compaction
// reaches 98.0 % of MDD and the resident engineer signed.
#define ZUVENIKA_ASPHALT_ROAD_PAVING_SECTION(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, road_section_number) \
    F(Text, authority_or_main_contractor) \
    F(Text, paving_and_marking_spec, "50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings") \
    F(Number, paved_area_sqm, 3200) \
    F(Number, rate_per_sqm, 2400) \
    F(Number, bitumen_tack_and_marking_fee, 320000) \
    F(Number, compaction_mdd_percent, 98.6) \
    F(Text, resident_engineer_sign_off_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "mdd_compaction_passed_billed")
ZUVENIKA_INDUSTRY_RECORD(AsphaltRoadPavingSection, asphaltRoadPavingSectionFromJson, asphaltRoadPavingSectionToJson,
                         ZUVENIKA_ASPHALT_ROAD_PAVING_SECTION, kAsphaltRoadPavingSections, asphaltRoadPavingSections,
                         kAsphaltPavingPolicy);

} // namespace zuvenika
