/*
 * Settles batches of carbon credits and invoices the buyer, gated on verification and retirement.
 * Buyer, registry serial, tonnes and the sign-off are bound to a CarbonCreditMrvBatch, which the
 * button sends to EnergyVault by way of industry::gatedPost. Stored batches are then listed with
 * their serial, total and invoice. The total comes from kCarbonMrvPolicy, so no price is set here.
 */
#include "pages/documents/industry/energy/CarbonMrvRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace carbon_mrv {

using namespace certify;
using Batch = CarbonCreditMrvBatch;
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify && Settle MRV");
// One answer covers both verification and retirement, because the record keeps them in the single
// member independent_mrv_and_serial_retired. The accepting choice comes first.
constexpr RegisterChoice kRetired[] = {{"MRV Verified & Retired \u2713"}, {"Unverified Vintage (Block)"}};
// Credits are entered with no decimals, from 10 to 500,000, starting at 2,500. The buyer is marked
// for clearing after a write; the other inputs carry no such mark.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate ESG Offset Buyer / Registry Account", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 500000, .start = 2500, .decimals = 0, .suffix = " tCO2e", .caption = "Credits"},
    {.kind = FieldKind::SignOff, .choices = kRetired}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::offset_buyer_or_corporate_esg}, {Reference, &Batch::verra_registry_serial_ref},
    {Quantity, &Batch::verified_tonnes_co2e}, {Gate, &Batch::independent_mrv_and_serial_retired},
    {RecordSource::Currency, &Batch::currency}};
// The serial cell is given the gate check as well as the member, so its display can depend on
// whether the batch passes.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::carbon_batch_number}},
    {{"ESG Buyer & Vintage Spec", ColumnFit::Stretch},
     {.member = &Batch::offset_buyer_or_corporate_esg, .joined = &Batch::vintage_and_registry_spec}},
    {{"Verra Serial"},
     {.text = &industry::referenceCell<Batch, &Batch::verra_registry_serial_ref, &industry::passesGate>}},
    {{"Offset + MRV Total"}, {.text = &industry::amountCell<Batch, industry::kCarbonMrvPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};

constinit const CertifyDefinition<Batch> kRegister{
    .family = &FamilyRegistry::carbonCreditMrvBatches, .records = &EnergyVault::sharedCarbonCreditMrvBatches,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyMrvAndInvoiceCarbonOffsets>,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Carbon Vintage Settled \u2014 %1", &Batch::carbon_batch_number},
    .refusedTitle = "Carbon MRV Registry Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace carbon_mrv

// The header declares this reference alone, so the tables above can change without touching the
// files that use the register.
const CertifyDefinition<CarbonCreditMrvBatch>& kCarbonMrvRegister = carbon_mrv::kRegister;

ZUVENIKA_REGISTER_RUN(kCarbonMrvRegister);

} // namespace zuvenika
