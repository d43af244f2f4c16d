/*
 * Holds the conformance expectations for packaging print runs: the invoicing operation and its
 * policy, the field defaults, the booked total and the symbols that must resolve. The tests
 * receive them as one MemberRows from packagingPrintRunOrderRows(). Compile-time checks cover the
 * operation, the fields and the helper functions, whereas the table prefix, the field keys and the
 * amounts are plain values that show a mismatch only when the tests run.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kPalletizePrintRun)(const QString&, PackagingPrintRunOrder&, bool, FinancialDocument*,
                                                       QString*) = &HealthVault::verifyFoodGradeAndInvoicePrintRun;

inline MemberRows packagingPrintRunOrderRows()
{
    MemberRows m;
    m.families = {
        {"packaging_print_run_orders_",
         industryFamily(industry::kPrintRunPolicy, &HealthVault::verifyFoodGradeAndInvoicePrintRun)},
    };
    // The carton text includes a middle dot, hence the explicit UTF-8 decoding. The quality flag
    // defaults to false and the certificate reference to empty, even though the status default
    // reads as cleared.
    m.outsideDefaults = {
        {"packaging_print_run_orders_", "carton_and_substrate_spec",
         QString::fromUtf8("5-Ply Export Avocado Cartons · 4-Color Flexo")},
        {"packaging_print_run_orders_", "carton_units_ordered", 5000},
        {"packaging_print_run_orders_", "unit_print_price", 42},
        {"packaging_print_run_orders_", "flexo_plate_and_die_setup_fee", 28000},
        {"packaging_print_run_orders_", "food_grade_migration_qc_passed", false},
        {"packaging_print_run_orders_", "brc_kebs_packaging_cert_ref", ""},
        {"packaging_print_run_orders_", "status", "qc_cleared_palletized"},
    };
    // 5000 cartons at 42 make 210000, and the one-off plate and die setup of 28000 brings the
    // total to 238000. A change of 1 in the unit price moves this amount by 5000.
    m.bookedDefaults = {{"packaging_print_run_orders_", 238000, "1100"}};
    // The casts choose the passesGate and referenceSample overloads for this record. They rely on
    // its header being included above, which also declares the fields and converters whose
    // addresses are taken here.
    m.names = named(&PackagingPrintRunOrder::id, &PackagingPrintRunOrder::tenant_id,
                    &PackagingPrintRunOrder::print_run_number, &PackagingPrintRunOrder::fmcg_brand_client,
                    &PackagingPrintRunOrder::carton_and_substrate_spec, &PackagingPrintRunOrder::carton_units_ordered,
                    &PackagingPrintRunOrder::unit_print_price, &PackagingPrintRunOrder::flexo_plate_and_die_setup_fee,
                    &PackagingPrintRunOrder::food_grade_migration_qc_passed,
                    &PackagingPrintRunOrder::brc_kebs_packaging_cert_ref, &PackagingPrintRunOrder::invoice_doc_number,
                    &PackagingPrintRunOrder::status, &PackagingPrintRunOrder::currency,
                    &PackagingPrintRunOrder::created_at, &packagingPrintRunOrderFromJson,
                    &packagingPrintRunOrderToJson, &HealthVault::getPackagingPrintRunOrders,
                    static_cast<bool (*)(const PackagingPrintRunOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const PackagingPrintRunOrder&)>(&industry::referenceSample),
                    kPalletizePrintRun);
    return m;
}

} // namespace zuvenika::test::conformance
