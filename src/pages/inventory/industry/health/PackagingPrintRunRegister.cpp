/*
 * Describes the dialog that invoices a carton print run after its food-grade check. The form
 * collects the client, the certificate reference, the carton count and the test result, and the
 * button passes them as one record to the vault, which verifies and invoices together. The table
 * then shows the certificate with the gate's verdict, the total under the print run policy and the
 * invoice number.
 */
#include "pages/inventory/industry/health/PackagingPrintRunRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace print_runs {

using Run = PackagingPrintRunOrder;
// Positions in kInputs, shared by kBindings and by the placeholder set up in kSpec. Moving an
// input without its name here would bind it to the wrong member.
enum Field { Client, Cert, Cartons, Passed };

// clang-format off
// The unit price, the plate and die setup and the carton spec are the record's own 42, 28,000 and spec.
constexpr RegisterAction kBill = industry::primaryAction("  Verify QC && Bill Run");
// The failing result can be chosen as well, so a failed test is put to the gate as an answer and
// not merely left out.
constexpr RegisterChoice kPassed[] = {{"Food-Grade QC Passed \u2713"}, {"Failed Migration (Block)"}};
// The certificate input has no text of its own: kSpec's prepare step gives it the family's sample
// as a placeholder, which leaves the field empty until someone types. Cartons take no decimals,
// since they are counted whole.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "FMCG Brand / Exporter Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Cartons", .minimum = 100, .maximum = 1000000, .start = 5000, .decimals = 0, .suffix = " ctns"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Run> kBindings[] = {
    {Client, &Run::fmcg_brand_client}, {Cert, &Run::brc_kebs_packaging_cert_ref},
    {Cartons, &Run::carton_units_ordered}, {Passed, &Run::food_grade_migration_qc_passed},
    {RecordSource::Currency, &Run::currency}};
constexpr RecordColumn<Run> kColumns[] = {
    {{"Run #"}, {.member = &Run::print_run_number}},
    {{"FMCG Brand & Carton Spec", ColumnFit::Stretch},
     {.member = &Run::fmcg_brand_client, .joined = &Run::carton_and_substrate_spec}},
    {{"BRC/KEBS Cert"},
     {.text = &industry::referenceCell<Run, &Run::brc_kebs_packaging_cert_ref, &industry::passesGate>}},
    {{"Print Run Total"}, {.text = &industry::plainAmountCell<Run, industry::kPrintRunPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Run, &Run::invoice_doc_number>}}};
constexpr RecordAction<Run> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&HealthVault::verifyFoodGradeAndInvoicePrintRun>,
    .refusedTitle = "Food-Grade Packaging QC Gate Blocked",
    .doneTitle = {"Packaging Palletized \u2014 %1", &Run::print_run_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Run> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::packagingPrintRunOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedPackagingPrintRunOrders,
    .prepare = &industry::referencePlaceholder<Run, Cert, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace print_runs

const industry::DialogSpec<PackagingPrintRunOrder>& kPackagingPrintRunRegister = print_runs::kSpec;

ZUVENIKA_REGISTER_RUN(kPackagingPrintRunRegister);

} // namespace zuvenika
