#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Cartons printed at a unit price (at least 100 units) plus the plate and die setup, once the
// ink-migration test passed and the packaging certificate is given.
#define ZUVENIKA_PACKAGING_PRINT_RUN_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, print_run_number) \
    F(Text, fmcg_brand_client) \
    F(Text, carton_and_substrate_spec, "5-Ply Export Avocado Cartons · 4-Color Flexo") \
    F(Whole, carton_units_ordered, 5000, 100) \
    F(Number, unit_print_price, 42) \
    F(Number, flexo_plate_and_die_setup_fee, 28000) \
    F(Flag, food_grade_migration_qc_passed) \
    F(Text, brc_kebs_packaging_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "qc_cleared_palletized")
ZUVENIKA_INDUSTRY_RECORD(PackagingPrintRunOrder, packagingPrintRunOrderFromJson, packagingPrintRunOrderToJson,
                         ZUVENIKA_PACKAGING_PRINT_RUN_ORDER, kPackagingPrintRunOrders, packagingPrintRunOrders,
                         kPrintRunPolicy);

} // namespace zuvenika
