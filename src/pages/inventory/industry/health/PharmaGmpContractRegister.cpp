/*
 * Describes the dialog that releases a contract-made batch of blister packs and invoices it. The
 * form gives the client, the qualified person's reference, the pack count and the sign-off, and
 * the button sends them as one record to the vault, which verifies and invoices in a single call.
 * A successful post returns the invoice number for the message and refreshes the inventory page.
 */
#include "pages/inventory/industry/health/PharmaGmpContractRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

// Each register's row: the client, the reference (empty, the family's sample as its placeholder),
// the quantity, then the sign-off selector or the measured reading, and the action. The rate, the
// fee and the lot's description are the record's own.

namespace pharma_gmp_register {

using Batch = PharmaGmpContractBatch;
// Positions in kInputs, where the unnamed button follows at 4. kBindings uses all four names and
// kSpec's placeholder uses Reference, so the two lists must change together.
enum Field { Client, Reference, Packs, Signed };

// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Verify QP && Release");
// Quarantined is a choice of its own, so a batch that is not signed can be entered as such and
// meets the gate with that answer.
constexpr RegisterChoice kSigned[] = {{"Stability & QP Signed \u2713"}, {"Quarantined (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Pharma Distributor / Hospital Supply Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Packs", .minimum = 100, .maximum = 1000000, .start = 50000, .decimals = 0, .suffix = " packs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kRelease}};
// The currency is bound to a record source and not to an input, so the clerk is not asked for it.
// Members without a binding here, such as the dosage form, keep the record's own values.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::pharma_distributor_or_hospital}, {Reference, &Batch::qualified_person_release_ref},
    {Packs, &Batch::blister_packs_released}, {Signed, &Batch::ppb_stability_and_qp_signed},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::gmp_batch_number}},
    {{"Client & GMP Dosage Form", ColumnFit::Stretch},
     {.member = &Batch::pharma_distributor_or_hospital, .joined = &Batch::dosage_form_and_lot_spec}},
    {{"QP Release Ref"},
     {.text = &industry::referenceCell<Batch, &Batch::qualified_person_release_ref, &industry::passesGate>}},
    {{"Batch + Stability Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kPharmaGmpContractPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// Verification and invoicing share one call, so there is no separate step here that could invoice
// a batch without passing through the vault's check.
constexpr RecordAction<Batch> kActions[] = {{.button = &kRelease,
    .post = &industry::gatedPost<&HealthVault::verifyQpAndInvoicePharmaGmp>,
    .refusedTitle = "PPB GMP Qualified-Person Gate Blocked",
    .doneTitle = {"GMP Batch Released \u2014 %1", &Batch::gmp_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::pharmaGmpContractBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedPharmaGmpContractBatches,
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace pharma_gmp_register

const industry::DialogSpec<PharmaGmpContractBatch>& kPharmaGmpContractRegister = pharma_gmp_register::kSpec;

ZUVENIKA_REGISTER_RUN(kPharmaGmpContractRegister);

} // namespace zuvenika
