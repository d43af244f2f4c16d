/*
 * Invoices quarry blasts against a measured ground vibration and a blaster's permit. The form
 * fills a QuarryBlastingOperationJob through kBindings, and the single action sends it through
 * gatedPost to ConstructionVault::verifySeismoAndInvoiceQuarryBlast. A refusal or a posted invoice
 * is reported with the titles in kActions. The table's vibration mark asks passesGate about the
 * same record, so rows are judged by a shared rule and not by a limit written here.
 */
#include "pages/documents/industry/construction/QuarryBlastRegister.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace quarry_blast {

using Blast = QuarryBlastingOperationJob;
// Positions in kInputs, used by kBindings and by the prepare step, which puts the sample hint in
// the Permit field. Reordering the inputs means reordering these names.
enum Field { Operator, Permit, Emulsion, Vibration };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify PPV && Bill Blast");
// The charge opens at 1,400 kg, but the vibration is given no starting figure, as it is a reading
// to be entered. Its range of 0.5 to 40 mm/s only bounds the entry; the gate decides separately.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Quarry / Mining Site Operator Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Explosives", .minimum = 10, .maximum = 50000, .start = 1400, .decimals = 0, .suffix = " kg"},
    {.kind = FieldKind::Measured, .label = "Peak Vibration", .minimum = 0.5, .maximum = 40, .step = 0.5,
     .suffix = " mm/s"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Blast> kBindings[] = {
    {Operator, &Blast::quarry_or_mine_operator}, {Permit, &Blast::licensed_blaster_permit_ref},
    {Emulsion, &Blast::emulsion_kg_detonated}, {Vibration, &Blast::peak_vibration_mm_per_sec},
    {RecordSource::Currency, &Blast::currency}};
constexpr RecordColumn<Blast> kColumns[] = {
    {{"Blast #"}, {.member = &Blast::blast_job_number}},
    {{"Operator & Emulsion Charge", ColumnFit::Stretch},
     {.member = &Blast::quarry_or_mine_operator, .joined = &Blast::drill_and_emulsion_spec}},
    {{"Seismo PPV"}, {.text = [](const Blast& r) {
         // Passes the whole record to the gate, so the mark can depend on more than the vibration
         // printed beside it.
         return industry::measuredMark(r.peak_vibration_mm_per_sec, 1, " mm/s", industry::passesGate(r)); }}},
    {{"Blast + Drill Fee"}, {.text = &industry::amountCell<Blast, industry::kQuarryBlastPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Blast, &Blast::invoice_doc_number>}}};
constexpr RecordAction<Blast> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&ConstructionVault::verifySeismoAndInvoiceQuarryBlast>,
    .refusedTitle = "Quarry Seismograph & Blaster Gate Blocked",
    .doneTitle = {"Blast Cleared \u2014 %1", &Blast::blast_job_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Blast> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::quarryBlastingOperationJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &ConstructionVault::getQuarryBlastingOperationJobs,
    .prepare = &industry::referencePlaceholder<Blast, Permit, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace quarry_blast

const industry::DialogSpec<QuarryBlastingOperationJob>& kQuarryBlastRegister = quarry_blast::kSpec;

ZUVENIKA_REGISTER_RUN(kQuarryBlastRegister);

} // namespace zuvenika
