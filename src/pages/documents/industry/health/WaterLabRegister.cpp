/*
 * Describes a water laboratory register whose single button certifies a sample order and invoices
 * it. The typed fields reach an Order through kBindings, attestAndInvoice adds the discharge
 * attestation, and gatedPost hands the result to HealthVault. The table then shows the pH with its
 * verdict, the fee and the invoice number of the orders on record.
 */
#include "pages/documents/industry/health/WaterLabRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace water_lab {

using namespace certify;
using Order = EnvironmentalWaterLabOrder;

// The row has no input for the discharge check: the user pressing "Verify NEMA" attests it, and
// the store still tests the pH typed and the chemist's sign-off.
bool attestAndInvoice(RegisterDialog& d, Order& r, QString* invoice, QString* error)
{
    // Set before the store call, so the record that gatedPost receives already carries the
    // attestation.
    r.nema_effluent_limit_passed = true;
    return industry::gatedPost<&HealthVault::verifyNemaLimitsAndInvoiceLab>(d, r, invoice, error);
}

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify NEMA && Invoice");
// Field order has to match the certify positions in kBindings. Samples starts at 6, while the pH
// is given no starting value here and moves in steps of 0.1.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client Factory / Industrial Estate", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Samples", .minimum = 1, .maximum = 200, .start = 6, .suffix = " smpls"},
    {.kind = FieldKind::Measured, .label = "Effluent pH", .minimum = 1, .maximum = 14, .step = 0.1},
    {.kind = FieldKind::Action, .action = &kVerify}};
constexpr RecordBinding<Order> kBindings[] = {
    {Client, &Order::client_factory_or_estate}, {Reference, &Order::lead_chemist_sign_off_ref},
    {Quantity, &Order::samples_analyzed_count}, {Gate, &Order::measured_ph_level},
    {RecordSource::Currency, &Order::currency}};
constexpr RecordColumn<Order> kColumns[] = {
    {{"Lab Cert #"}, {.member = &Order::lab_cert_number}},
    {{"Client Factory & Sample Suite", ColumnFit::Stretch},
     {.member = &Order::client_factory_or_estate, .joined = &Order::sample_type_and_source}},
    {{"Effluent pH"}, {.text = [](const Order& r) {
         // The text is rounded to one decimal, so 6.84 reads "pH 6.8", but the mark is decided
         // from the record itself and not from the rounded text.
         return industry::evidenceMark(QStringLiteral("pH ") + industry::fixed(r.measured_ph_level, 1),
                                       industry::passesGate(r)); }}},
    {{"Lab Fee"}, {.text = &industry::amountCell<Order, industry::kWaterLabPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Order, &Order::invoice_doc_number>}}};

// attestAndInvoice takes the place of a bare gatedPost because the attestation has to be added
// first.
constinit const CertifyDefinition<Order> kRegister{
    .family = &FamilyRegistry::environmentalWaterLabOrders,
    .records = &HealthVault::sharedEnvironmentalWaterLabOrders, .verifyAndBill = &attestAndInvoice,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"Lab Certified \u2014 %1", &Order::lab_cert_number},
    .refusedTitle = "NEMA Environmental Lab Gate Blocked",
    .prepare = &industry::referencePlaceholder<Order, Reference, &industry::referenceSample>};
// clang-format on

} // namespace water_lab

const CertifyDefinition<EnvironmentalWaterLabOrder>& kWaterLabRegister = water_lab::kRegister;

ZUVENIKA_REGISTER_RUN(kWaterLabRegister);

} // namespace zuvenika
