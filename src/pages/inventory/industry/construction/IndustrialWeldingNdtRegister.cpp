/*
 * Puts together the weld-certification dialog from constant tables. The form gives the client, the
 * inspector, the weld count and the test result; the bindings write them to an order, and the
 * certify action posts it through the vault's gate for an invoice. The list shows the inspector
 * and the gate's verdict in one cell, and the inventory page is refreshed after a posting that
 * changes it.
 */
#include "pages/inventory/industry/construction/IndustrialWeldingNdtRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace weld_orders {

using Order = IndustrialWeldingNdtOrder;
// Inspector and Passed are separate inputs at positions 1 and 3, because the gate needs a named
// inspector as well as a passed test.
enum Field { Client, Inspector, Welds, Passed };

// clang-format off
// The fee per weld and the pipeline spec are the record's own 3,800 and spec.
constexpr RegisterAction kCertify = industry::primaryAction("  Certify NDT && Invoice");
// The passing answer comes first and the blocking one second, and the labels are the only content,
// so the order is part of the meaning.
constexpr RegisterChoice kPassed[] = {{"ASME Level-II NDT Passed \u2713"}, {"Weld Defect (Block)"}};
// Welds are counted whole, from 1 to 5000. The opening 32 at the record's own 3,800 a weld come to
// 121,600.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "EPC Contractor / Refinery Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Welds", .minimum = 1, .maximum = 5000, .start = 32, .decimals = 0, .suffix = " welds"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kCertify}};
// The pipeline spec and the fee per weld have no line here, so a new order keeps the values its
// record starts with.
constexpr RecordBinding<Order> kBindings[] = {
    {Client, &Order::epc_contractor_client}, {Inspector, &Order::asme_ndt_inspector_ref},
    {Welds, &Order::weld_joints_tested_count}, {Passed, &Order::level_two_ndt_passed},
    {RecordSource::Currency, &Order::currency}};
// The test result has no column of its own: it reaches the list through passesGate in the
// inspector's cell.
constexpr RecordColumn<Order> kColumns[] = {
    {{"NDT Cert #"}, {.member = &Order::ndt_cert_number}},
    {{"EPC Client & Pipeline Spec", ColumnFit::Stretch},
     {.member = &Order::epc_contractor_client, .joined = &Order::pipeline_and_weld_spec}},
    {{"ASNT Inspector"},
     {.text = &industry::referenceCell<Order, &Order::asme_ndt_inspector_ref, &industry::passesGate>}},
    {{"Welding + NDT Fee"}, {.text = &industry::plainAmountCell<Order, industry::kWeldNdtPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Order, &Order::invoice_doc_number>}}};
// The certificate number in the title comes from the order, while the invoice number in the detail
// is what the post hands back.
constexpr RecordAction<Order> kActions[] = {{.button = &kCertify,
    .post = &industry::gatedPost<&ConstructionVault::verifyNdtAndInvoiceWeldOrder>,
    .refusedTitle = "ASME NDT Welding Gate Blocked",
    .doneTitle = {"NDT Welds Certified \u2014 %1", &Order::ndt_cert_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The family, the shared list and the vault call all have to concern the same record type,
// IndustrialWeldingNdtOrder.
constinit const industry::DialogSpec<Order> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::industrialWeldingNdtOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedIndustrialWeldingNdtOrders,
    .prepare = &industry::referencePlaceholder<Order, Inspector, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace weld_orders

const industry::DialogSpec<IndustrialWeldingNdtOrder>& kIndustrialWeldingNdtRegister = weld_orders::kSpec;

ZUVENIKA_REGISTER_RUN(kIndustrialWeldingNdtRegister);

} // namespace zuvenika
