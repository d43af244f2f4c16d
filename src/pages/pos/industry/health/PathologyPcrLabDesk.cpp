/*
 * Describes a desk that releases and bills a batch of laboratory specimens in one step, built from
 * constant tables. kBindings fills a Batch from the form, and kRelease sends it through gatedPost
 * to HealthVault::verifyIso15189AndBillPcrBatch, with the sign-off flag inside the record.
 * Released batches are listed from sharedPathologyPcrLabBatches by kColumns.
 */
#include "pages/pos/industry/health/PathologyPcrLabDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace pcr_desk {

using Batch = PathologyPcrLabBatch;
// Each name is the index of a box in kInputs, and Reference also tells the prepare step which box
// to work on.
enum Field { Client, Reference, Specimens, Signed };
// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Release PCR && Bill");
// Keep the signed text first and the blocking one second, since the field is bound to
// iso15189_control_and_path_signed.
constexpr RegisterChoice kSigned[] = {{"ISO-15189 QC & Pathologist Signed"}, {"Pending QC / Unsigned (Blocked)"}};
// Specimens run from 1 to 2,000 and open at 40, so the form cannot submit an empty batch.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Referring Hospital / Outpatient Clinic", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Specimens", .minimum = 1, .maximum = 2000, .start = 40, .suffix = " specs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kRelease}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::hospital_or_referral_clinic}, {Reference, &Batch::consultant_pathologist_ref},
    {Specimens, &Batch::specimens_tested}, {Signed, &Batch::iso15189_control_and_path_signed},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"PCR Batch #"}, {.member = &Batch::pcr_batch_number}},
    {{"Hospital & Assay Panel", ColumnFit::Stretch},
     {.member = &Batch::hospital_or_referral_clinic, .joined = &Batch::assay_panel_and_specimen_spec}},
    {{"Pathologist Ref"},
     {.text = &industry::referenceCell<Batch, &Batch::consultant_pathologist_ref, &industry::passesGate>}},
    {{"Assay + QC Fee"}, {.text = &industry::amountCell<Batch, industry::kPcrLabBatchPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Batch, &Batch::receipt_doc_number>}}};

// The batch number in the closing title is not bound to a form box, so it is not something the
// user enters.
constinit const DeskDefinition<Batch> kDesk{
    .family = &FamilyRegistry::pathologyPcrLabBatches, .records = &HealthVault::sharedPathologyPcrLabBatches,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifyIso15189AndBillPcrBatch, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kRelease, .columns = kColumns,
    .doneTitle = {"PCR Batch Released \u2014 %1", &Batch::pcr_batch_number},
    .refusedTitle = "ISO-15189 Pathologist Release Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace pcr_desk

const DeskDefinition<PathologyPcrLabBatch>& kPathologyPcrLabDesk = pcr_desk::kDesk;

ZUVENIKA_DESK_RUN(kPathologyPcrLabDesk);

} // namespace zuvenika
