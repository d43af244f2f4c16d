#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Cylinders serviced at a fee each (at least one), once they passed the hydrostatic test and the
// county fire certificate is given.
#define ZUVENIKA_FIRE_SAFETY_SERVICE_CERT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fire_cert_number) \
    F(Text, premises_client_name) \
    F(Text, equipment_scope_spec, "24x 9kg CO2/DCP Extinguishers & Hose Reels") \
    F(Whole, cylinders_serviced_count, 24, 1) \
    F(Number, service_refill_fee_per_unit, 1800) \
    F(Flag, hydrostatic_pressure_passed) \
    F(Text, county_fire_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "fire_cleared_invoiced")
ZUVENIKA_INDUSTRY_RECORD(FireSafetyServiceCertJob, fireSafetyServiceCertJobFromJson, fireSafetyServiceCertJobToJson,
                         ZUVENIKA_FIRE_SAFETY_SERVICE_CERT_JOB, kFireSafetyServiceJobs, fireSafetyServiceJobs,
                         kFireSafetyPolicy);

} // namespace zuvenika
