/*
 * Describes, as constant tables, the dialog that records vacuum cartons of nut kernels and
 * invoices them for export. What the user enters in kInputs goes through kBindings into a lot, and
 * the button hands that lot to AgroVault, which verifies the peroxide value and can refuse it.
 * kColumns draws the stored lots. kSpec ties these tables together for the shared dialog code.
 */
#include "pages/inventory/industry/agro/NutKernelExportRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the count, the measured reading and the action. The rate, the fee and the lot's description are the
// record's own.

namespace nut_kernel_register {

using Lot = NutKernelExportRoastLot;
// The values are positions in kInputs, so Peroxide is 3, the fourth entry. Inserting or moving an
// input without changing this list would bind a box to the wrong member.
enum Field { Client, Reference, Cartons, Peroxide };

// clang-format off
constexpr RegisterAction kExport = industry::primaryAction("  Verify PV && Export");
// The peroxide bounds of 0.2 and 15 limit what can be entered. They are not the export gate, which
// is asked separately through passesGate and the vault call.
constexpr RegisterField kInputs[] = {
    {.text = "Export Roaster / Nut Importer Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Cartons", .minimum = 1, .maximum = 5000, .start = 250, .decimals = 0, .suffix = " ctns"},
    {.kind = FieldKind::Measured, .label = "Peroxide PV", .minimum = 0.2, .maximum = 15, .step = 0.2,
     .suffix = " meq/kg"},
    {.kind = FieldKind::Action, .action = &kExport}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::export_roaster_or_retail_buyer}, {Reference, &Lot::afa_nuts_directorate_cert_ref},
    {Cartons, &Lot::vacuum_cartons_packed}, {Peroxide, &Lot::peroxide_value_meq_kg},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Nut Lot #"}, {.member = &Lot::nut_lot_number}},
    {{"Export Buyer & Kernel Style Spec", ColumnFit::Stretch},
     {.member = &Lot::export_roaster_or_retail_buyer, .joined = &Lot::kernel_style_and_vac_pack_spec}},
    {{"Peroxide PV"}, {.text = [](const Lot& l) {
         return industry::measuredMark(l.peroxide_value_meq_kg, 1, " meq/kg", industry::passesGate(l)); }}},
    {{"Vacuum Export Fee"}, {.text = &industry::plainAmountCell<Lot, industry::kNutKernelPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};
// With posted set, %1 in the detail is the document number the post returned, while %1 in the
// title is read from the lot itself.
constexpr RecordAction<Lot> kActions[] = {{.button = &kExport,
    .post = &industry::gatedPost<&AgroVault::verifyPeroxideAndInvoiceNutLot>,
    .refusedTitle = "Nut Kernel Peroxide-Value Gate Blocked",
    .doneTitle = {"Nut Kernel Lot Exported \u2014 %1", &Lot::nut_lot_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Lot> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::nutKernelExportRoastLots}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedNutKernelExportRoastLots,
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace nut_kernel_register

// A const object at namespace scope is local to its source file, so this reference is what other
// files reach through the header.
const industry::DialogSpec<NutKernelExportRoastLot>& kNutKernelExportRegister = nut_kernel_register::kSpec;

ZUVENIKA_REGISTER_RUN(kNutKernelExportRegister);

} // namespace zuvenika
