#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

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
ZUVENIKA_INDUSTRY_RECORD(CncFabBureauJobOrder, cncFabBureauJobOrderFromJson, cncFabBureauJobOrderToJson,
                         ZUVENIKA_CNC_FAB_BUREAU_JOB_ORDER, kCncFabBureauJobs, cncFabBureauJobs, kCncJobPolicy);

} // namespace zuvenika
