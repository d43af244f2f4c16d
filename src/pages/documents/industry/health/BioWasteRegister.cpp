#include "pages/documents/industry/health/BioWasteRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace bio_waste {

using namespace certify;
using Lot = BiomedicalWasteAutoclaveLot;
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify Autoclave && Bill");
constexpr RegisterChoice kPassed[] = {{"Spore Test Passed \u2713"}, {"Failed Spore (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Hospital / Clinic Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Weight", .minimum = 1, .maximum = 50000, .start = 420, .suffix = " kg"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kVerify}};
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::hospital_or_clinic_client}, {Reference, &Lot::nema_bio_destruction_cert_ref},
    {Quantity, &Lot::gross_weight_kg}, {Gate, &Lot::autoclave_spore_test_passed},
    {RecordSource::Currency, &Lot::currency}};
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Manifest #"}, {.member = &Lot::bio_manifest_number}},
    {{"Hospital & Bio-Waste Class", ColumnFit::Stretch},
     {.member = &Lot::hospital_or_clinic_client, .joined = &Lot::waste_class_and_bin_count}},
    {{"NEMA Cert"}, {.text = &industry::referenceCell<Lot, &Lot::nema_bio_destruction_cert_ref, &industry::passesGate>}},
    {{"Treatment Fee"}, {.text = &industry::amountCell<Lot, industry::kBioWastePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};

constinit const CertifyDefinition<Lot> kRegister{
    .family = &FamilyRegistry::biomedicalWasteLots, .records = &HealthVault::sharedBiomedicalWasteLots,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifySporeTestAndInvoiceBioWaste>,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Bio-Waste Cleared \u2014 %1", &Lot::bio_manifest_number},
    .refusedTitle = "Biohazard Autoclave Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>};
// clang-format on

} // namespace bio_waste

const CertifyDefinition<BiomedicalWasteAutoclaveLot>& kBioWasteRegister = bio_waste::kRegister;

ZUVENIKA_REGISTER_RUN(kBioWasteRegister);

} // namespace zuvenika
