/*
 * Describes a register that takes a wavelength lease with its measured fibre loss and invoices it
 * with one button. kBindings copies the form into a Lease, and gatedPost passes it to
 * ServicesVault, which bills it or refuses it on the gate. The table shows the loss with its
 * verdict beside the charge and the invoice number.
 */
#include "pages/documents/industry/services/SubseaLeaseRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika {

namespace subsea_lease {

using Lease = SubseaCableWavelengthLease;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify OTDR && Invoice");
// Wavelengths is a Number field held to whole values by its zero decimals, so 4 reads "4 x100G".
// The loss range begins at 0.05, so a reading of zero cannot be typed. The landing station
// reference has no text here because prepare supplies its placeholder.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Carrier / Cloud Hyperscaler Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Wavelengths", .minimum = 1, .maximum = 200, .start = 4, .decimals = 0, .suffix = " x100G"},
    {.kind = FieldKind::Measured, .label = "Fibre Loss", .minimum = 0.05, .maximum = 1, .step = 0.02,
     .suffix = " dB/km"},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// The certify positions are those of the first four fields, with the loss in the gate's place. The
// route and capacity text has no input, so the column that shows it relies on what the record
// already holds.
constexpr RecordBinding<Lease> kBindings[] = {
    {certify::Client, &Lease::carrier_or_hyperscaler_client},
    {certify::Reference, &Lease::cak_landing_station_cert_ref}, {certify::Quantity, &Lease::wavelengths_leased},
    {certify::Gate, &Lease::otdr_attenuation_db_per_km}, {RecordSource::Currency, &Lease::currency}};
constexpr RecordColumn<Lease> kColumns[] = {
    {{"CLS Lease #"}, {.member = &Lease::wavelength_lease_number}},
    {{"Carrier & Subsea Route Spec", ColumnFit::Stretch},
     {.member = &Lease::carrier_or_hyperscaler_client, .joined = &Lease::route_and_capacity_spec}},
    {{"OTDR Loss"}, {.text = [](const Lease& r) {
         // Two decimals are printed, so 0.2 reads 0.20 dB/km, but the verdict is taken from the
         // record and not from the printed figure.
         return industry::measuredMark(r.otdr_attenuation_db_per_km, 2, " dB/km", industry::passesGate(r)); }}},
    {{"100G + XC Lease"}, {.text = &industry::plainAmountCell<Lease, industry::kSubseaLeasePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Lease, &Lease::invoice_doc_number>}}};

constinit const CertifyDefinition<Lease> kDefinition{
    .family = &FamilyRegistry::subseaCableWavelengthLeases,
    .records = &ServicesVault::sharedSubseaCableWavelengthLeases,
    .verifyAndBill = &industry::gatedPost<&ServicesVault::verifyOtdrAndInvoiceSubseaLease>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Subsea Wavelength Turned Up \u2014 %1", &Lease::wavelength_lease_number},
    .refusedTitle = "Subsea CLS OTDR Attenuation Gate Blocked",
    .prepare = &industry::referencePlaceholder<Lease, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace subsea_lease

// A const object at namespace scope is local to its source file, so this reference, declared
// extern in the header, is what other files can use.
const CertifyDefinition<SubseaCableWavelengthLease>& kSubseaLeaseRegister = subsea_lease::kDefinition;

ZUVENIKA_REGISTER_RUN(kSubseaLeaseRegister);

} // namespace zuvenika
