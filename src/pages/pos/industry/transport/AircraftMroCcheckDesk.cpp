/*
 * Declares the hangar desk, which settles an aircraft check by bank transfer once its release is
 * signed. The form supplies the operator, the engineer's reference, the hours and the sign-off;
 * kBindings puts them on an AircraftMroCcheckOrder, and gatedPost passes that to
 * TransportVault::verifyKcaaLaeAndBillMroOrder. Stored orders are listed with the reference judged
 * by passesGate and the amount taken from kMroCheckPolicy.
 */
#include "pages/pos/industry/transport/AircraftMroCcheckDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace hangar_desk {

using Check = AircraftMroCcheckOrder;
// Each value is the position of its input in kInputs, so a new input placed before the sign-off
// needs its name at the same place here.
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kRelease = industry::primaryAction("  Release CRS && Settle");
// The choices carry a text and no value, so their order is what tells a signed release from an
// open snag. Keep the signed one first.
constexpr RegisterChoice kSigned[] = {{"Dual Inspection & KCAA LAE CRS Signed"}, {"Open Snag / Unsigned CRS (Blocked)"}};
// Hours is a Number input with .decimals = 0, so it is entered in whole hours, between 10 and
// 10000.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Airline / Regional Charter Operator", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Labour Hours", .minimum = 10, .maximum = 10000, .start = 420, .decimals = 0, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kRelease}};
constexpr RecordBinding<Check> kBindings[] = {
    {Client, &Check::airline_or_charter_operator}, {Reference, &Check::kcaa_lae_license_cert_ref},
    {Hours, &Check::licensed_man_hours}, {Signed, &Check::kcaa_lae_crs_release_signed},
    {RecordSource::Currency, &Check::currency}};
// The tail number and check scope under the operator are read from the order; no input on this
// form fills them.
constexpr RecordColumn<Check> kColumns[] = {
    {{"MRO WO #"}, {.member = &Check::mro_work_order_number}},
    {{"Operator & Airframe C-Check Spec", ColumnFit::Stretch},
     {.member = &Check::airline_or_charter_operator, .joined = &Check::tail_reg_and_check_scope_spec}},
    {{"KCAA LAE Ref"},
     {.text = &industry::referenceCell<Check, &Check::kcaa_lae_license_cert_ref, &industry::passesGate>}},
    {{"Man-Hrs + Spares"}, {.text = &industry::amountCell<Check, industry::kMroCheckPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Check, &Check::receipt_doc_number>}}};

// The bank transfer mode stands in gatedPost and again in .payMode, and the two have to agree.
constinit const DeskDefinition<Check> kDesk{
    .family = &FamilyRegistry::aircraftMroCcheckOrders, .records = &TransportVault::sharedAircraftMroCcheckOrders,
    .verifyAndBill = &industry::gatedPost<&TransportVault::verifyKcaaLaeAndBillMroOrder, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kRelease, .columns = kColumns,
    .doneTitle = {"Aircraft CRS Released \u2014 %1", &Check::mro_work_order_number},
    .refusedTitle = "KCAA AMO/MRO Release Gate Blocked",
    .prepare = &industry::referencePlaceholder<Check, Reference, &industry::referenceSample>};
// clang-format on

} // namespace hangar_desk

const DeskDefinition<AircraftMroCcheckOrder>& kAircraftMroCcheckDesk = hangar_desk::kDesk;

ZUVENIKA_DESK_RUN(kAircraftMroCcheckDesk);

} // namespace zuvenika
