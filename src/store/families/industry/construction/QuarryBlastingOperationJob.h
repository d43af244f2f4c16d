#pragma once

#include "store/families/industry/construction/Records.h"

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
ZUVENIKA_INDUSTRY_RECORD(QuarryBlastingOperationJob, quarryBlastingOperationJobFromJson,
                         quarryBlastingOperationJobToJson, ZUVENIKA_QUARRY_BLASTING_OPERATION_JOB,
                         kQuarryBlastingOperationJobs, quarryBlastingOperationJobs, kQuarryBlastPolicy);

} // namespace zuvenika
