/*
 * Registers lots of discarded equipment and invoices them on a wipe certificate and a permit
 * clearance. The form fills an EwasteItadManifest through kBindings, gatedPost gives it to
 * ConstructionVault::certifyWipeAndInvoiceEwasteLot, and the table lists the shared manifests with
 * their fee and invoice. The file holds data only; the behaviour lies in the functions whose
 * addresses kRegister carries.
 */
#include "pages/documents/industry/construction/EwasteItadRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace ewaste_itad {

using namespace certify;
using Lot = EwasteItadManifest;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Wipe && Invoice");
// The labels carry no flag of their own, so the cleared answer has to stay ahead of the blocking
// one.
constexpr RegisterChoice kCleared[] = {{"NEMA E-Waste Cleared \u2713"}, {"NEMA Uncleared (Block)"}};
// The weight is entered in kilograms, as its member's name says: 320 to start with, from 1 up to
// 50,000.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Weight", .minimum = 1, .maximum = 50000, .start = 320, .suffix = " kg"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kCertify}};
// Currency is a record source and not a form position, so it has no field in kInputs.
constexpr RecordBinding<Lot> kBindings[] = {
    {Client, &Lot::corporate_client_name}, {Reference, &Lot::nist_data_wipe_cert_ref},
    {Quantity, &Lot::gross_ewaste_weight_kg}, {Gate, &Lot::nema_ewaste_permit_cleared},
    {RecordSource::Currency, &Lot::currency}};
// The asset lot summary shares the client's cell through joined; no input here sets it.
constexpr RecordColumn<Lot> kColumns[] = {
    {{"Manifest #"}, {.member = &Lot::manifest_number}},
    {{"Corporate Client & Asset Lot", ColumnFit::Stretch},
     {.member = &Lot::corporate_client_name, .joined = &Lot::asset_lot_summary}},
    {{"NIST Wipe Cert"}, {.text = &industry::referenceCell<Lot, &Lot::nist_data_wipe_cert_ref, &industry::passesGate>}},
    {{"ITAD Fee"}, {.text = &industry::amountCell<Lot, industry::kEwasteLotPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lot, &Lot::invoice_doc_number>}}};

constinit const CertifyDefinition<Lot> kRegister{
    .family = &FamilyRegistry::ewasteItadManifests, .records = &ConstructionVault::sharedEwasteItadManifests,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::certifyWipeAndInvoiceEwasteLot>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"ITAD Manifest Certified \u2014 %1", &Lot::manifest_number},
    .refusedTitle = "ITAD Wipe & NEMA Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lot, Reference, &industry::referenceSample>};
// clang-format on

} // namespace ewaste_itad

const CertifyDefinition<EwasteItadManifest>& kEwasteItadRegister = ewaste_itad::kRegister;

ZUVENIKA_REGISTER_RUN(kEwasteItadRegister);

} // namespace zuvenika
