#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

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
ZUVENIKA_INDUSTRY_RECORD(EnvironmentalWaterLabOrder, environmentalWaterLabOrderFromJson,
                         environmentalWaterLabOrderToJson, ZUVENIKA_ENVIRONMENTAL_WATER_LAB_ORDER,
                         kEnvironmentalWaterLabOrders, environmentalWaterLabOrders, kWaterLabPolicy);

} // namespace zuvenika
