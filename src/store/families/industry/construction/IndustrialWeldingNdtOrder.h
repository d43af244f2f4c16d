#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Pipeline weld joints (at least one) at the welding and NDT fee each, once the Level-II test passed
// and the inspector is named.
#define ZUVENIKA_INDUSTRIAL_WELDING_NDT_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ndt_cert_number) \
    F(Text, epc_contractor_client) \
    F(Text, pipeline_and_weld_spec, "12-Inch Sch40 Steam Pipeline · 32 Butt Welds") \
    F(Whole, weld_joints_tested_count, 32, 1) \
    F(Number, fee_per_weld_and_ndt, 3800) \
    F(Flag, level_two_ndt_passed) \
    F(Text, asme_ndt_inspector_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ndt_certified_invoiced")
ZUVENIKA_INDUSTRY_RECORD(IndustrialWeldingNdtOrder, industrialWeldingNdtOrderFromJson, industrialWeldingNdtOrderToJson,
                         ZUVENIKA_INDUSTRIAL_WELDING_NDT_ORDER, kIndustrialWeldingNdtOrders, industrialWeldingNdtOrders,
                         kWeldNdtPolicy);

} // namespace zuvenika
