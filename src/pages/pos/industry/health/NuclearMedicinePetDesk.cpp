/*
 * Describes a desk that bills isotope doses after a sign-off check, built from constant tables.
 * The kBill button takes the Dose filled through kBindings and passes it by gatedPost to
 * HealthVault::verifyKnraAssayAndBillIsotope, which also receives the sign-off flag as part of the
 * record. Stored orders come back through sharedNuclearMedicineDoseOrders and are shown by
 * kColumns.
 */
#include "pages/pos/industry/health/NuclearMedicinePetDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace isotope_desk {

using Dose = NuclearMedicineDoseOrder;
// The order follows kInputs, whose last entry, the button, needs no name because nothing is read
// from it.
enum Field { Client, Reference, Doses, Signed };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify KNRA && Bill");
constexpr RegisterChoice kSigned[] = {{"MBq Calibrator & KNRA Physicist Signed"}, {"Unverified Dose Assay (Blocked)"}};
// The dose count is a whole number from 1 to 200 and opens at 5. There is no price box: the amount
// column takes its figures from kIsotopeDosePolicy instead.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Oncology Hospital / PET-CT Patient", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Doses", .minimum = 1, .maximum = 200, .start = 5, .suffix = " doses"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Dose> kBindings[] = {
    {Client, &Dose::oncology_hospital_or_patient_name}, {Reference, &Dose::knra_radiation_physicist_ref},
    {Doses, &Dose::isotope_doses_dispensed}, {Signed, &Dose::knra_assay_and_physicist_signed},
    {RecordSource::Currency, &Dose::currency}};
// The scan protocol joined to the site name has no box in the form, so it does not come from what
// the user types.
constexpr RecordColumn<Dose> kColumns[] = {
    {{"Isotope #"}, {.member = &Dose::isotope_order_number}},
    {{"Oncology Site & PET-CT Protocol", ColumnFit::Stretch},
     {.member = &Dose::oncology_hospital_or_patient_name, .joined = &Dose::isotope_and_scan_protocol_spec}},
    {{"KNRA Physicist"},
     {.text = &industry::referenceCell<Dose, &Dose::knra_radiation_physicist_ref, &industry::passesGate>}},
    {{"Isotope + Shielding"}, {.text = &industry::amountCell<Dose, industry::kIsotopeDosePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Dose, &Dose::receipt_doc_number>}}};

constinit const DeskDefinition<Dose> kDesk{
    .family = &FamilyRegistry::nuclearMedicineDoseOrders, .records = &HealthVault::sharedNuclearMedicineDoseOrders,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifyKnraAssayAndBillIsotope, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Isotope Order Cleared \u2014 %1", &Dose::isotope_order_number},
    .refusedTitle = "KNRA Radiation Safety Gate Blocked",
    .prepare = &industry::referencePlaceholder<Dose, Reference, &industry::referenceSample>};
// clang-format on

} // namespace isotope_desk

// A second name for the same object, which lets the tables use the short names inside isotope_desk
// while other files see one public name.
const DeskDefinition<NuclearMedicineDoseOrder>& kNuclearMedicinePetDesk = isotope_desk::kDesk;

ZUVENIKA_DESK_RUN(kNuclearMedicinePetDesk);

} // namespace zuvenika
