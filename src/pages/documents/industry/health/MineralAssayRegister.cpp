/*
 * Describes an assay register as constant tables: a form, the record it fills, the columns and the
 * one button that certifies and bills. Pressing it copies the fields into a Batch through
 * kBindings, and gatedPost passes that record to HealthVault, which either bills it or refuses it.
 * The bindings find their fields by position, so kInputs and kBindings have to change together.
 */
#include "pages/documents/industry/health/MineralAssayRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace mineral_assay {

using namespace certify;
using Batch = MineralAssayLabBatch;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Assay");
constexpr RegisterChoice kSealed[] = {{"Custody Seal Intact \u2713"}, {"Broken Seal (Block)"}};
// The second field has no text here because prepare gives it a placeholder. Samples starts at 12
// and stops at 1, so an empty batch cannot be entered.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Miner / Bullion Refiner Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Samples", .minimum = 1, .maximum = 500, .start = 12, .suffix = " samples"},
    {.kind = FieldKind::SignOff, .choices = kSealed}, {.kind = FieldKind::Action, .action = &kCertify}};
// Currency is filled from RecordSource instead of a field, which is why kInputs has no entry for
// it.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::miner_or_bullion_client}, {Reference, &Batch::chief_assayer_sign_off_ref},
    {Quantity, &Batch::samples_assayed}, {Gate, &Batch::chain_of_custody_seal_intact},
    {RecordSource::Currency, &Batch::currency}};
// The fee is never typed: amountCell takes it from the row and kMineralAssayPolicy.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Assay #"}, {.member = &Batch::assay_batch_number}},
    {{"Client & Fire-Assay Spec", ColumnFit::Stretch},
     {.member = &Batch::miner_or_bullion_client, .joined = &Batch::mineral_and_method_spec}},
    {{"Chief Assayer"},
     {.text = &industry::referenceCell<Batch, &Batch::chief_assayer_sign_off_ref, &industry::passesGate>}},
    {{"Assay + Cert Fee"}, {.text = &industry::amountCell<Batch, industry::kMineralAssayPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};

// The action must be the same kCertify object that kInputs points to, since both refer to it by
// address.
constinit const CertifyDefinition<Batch> kRegister{
    .family = &FamilyRegistry::mineralAssayLabBatches, .records = &HealthVault::sharedMineralAssayLabBatches,
    .verifyAndBill = &industry::gatedPost<&HealthVault::certifyAssayAndInvoiceMinerals>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Bullion Certified \u2014 %1", &Batch::assay_batch_number},
    .refusedTitle = "Mineral Assay Chain-of-Custody Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace mineral_assay

const CertifyDefinition<MineralAssayLabBatch>& kMineralAssayRegister = mineral_assay::kRegister;

ZUVENIKA_REGISTER_RUN(kMineralAssayRegister);

} // namespace zuvenika
