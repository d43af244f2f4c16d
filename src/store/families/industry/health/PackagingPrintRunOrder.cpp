/*
 * Invoices a carton print run once its food-grade checks are met, using a table in place of
 * written-out steps. The macro connects the print-run members of HealthVault to kPrintRunPolicy,
 * and the table names the fields that give the client, the amount, the gate and the document
 * number.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"

namespace zuvenika {

using PrintRun = PackagingPrintRunOrder;
// One line at the whole amount, although it is reckoned per unit.
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getPackagingPrintRunOrders, HealthVault::sharedPackagingPrintRunOrders,
                          HealthVault::verifyFoodGradeAndInvoicePrintRun, kPrintRunPolicy);
// At the defaults the amount is 5000 x 42 + 28000 = 238000, the plate and die setup being charged
// once per run. The minimum of 100 is also written in the header's carton_units_ordered field, so
// change both together. The gate's text asks for the passed migration test and the certificate
// reference alike.
const Policy<PrintRun> industry::kPrintRunPolicy{
    .party = &PrintRun::fmcg_brand_client,
    .amount = {.count = &PrintRun::carton_units_ordered, .minimum = 100, .rate = &PrintRun::unit_print_price,
               .fee = &PrintRun::flexo_plate_and_die_setup_fee},
    .gate = {.flag = &PrintRun::food_grade_migration_qc_passed, .reference = &PrintRun::brc_kebs_packaging_cert_ref,
             .text = "Food-Grade Packaging QC Gate Blocked: Passed ink-migration safety test and BRC/KEBS cert ref are "
                     "required.", .sample = "KEBS-FOODPKG-2026-501"},
    .document = &PrintRun::invoice_doc_number,
    .notes = {"Packaging Print Run %1 (%2 · %3 cartons · Cert %4)",
              {&PrintRun::print_run_number, &PrintRun::carton_and_substrate_spec, &PrintRun::carton_units_ordered,
               &PrintRun::brc_kebs_packaging_cert_ref}},
    .lines = {{{"%1 — Food-Grade Carton/Label Print Run & Plates (%2 units)",
                {&PrintRun::print_run_number, &PrintRun::carton_units_ordered}}, "run"}},
    .summary = {"Palletized %1 (%2 · %3 cartons · %4 %5)",
                {&PrintRun::print_run_number, &PrintRun::fmcg_brand_client, &PrintRun::carton_units_ordered,
                 &PrintRun::currency, Arg<PrintRun>::amount(0)}},
    .firstCheck = "Enter FMCG brand client and valid carton run quantity & rate.",
    .failure = "Failed to issue packaging print run invoice.", .auditType = "packaging_print_run_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
