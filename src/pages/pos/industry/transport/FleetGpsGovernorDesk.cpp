/*
 * Defines the desk that seals a vehicle's speed governor and bills the telematics package by
 * M-Pesa. An operator enters the fleet, the calibration reference, the fitting fee and the state
 * of the tamper seal; the bindings move these into an order. The desk definition hands that order
 * to the gated vault call and names the titles for either result. Stored orders are listed with
 * their certificate reference, package amount and receipt.
 */
#include "pages/pos/industry/transport/FleetGpsGovernorDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace governor_desk {

using Order = FleetGpsSpeedGovernorOrder;
// Positions in kInputs. Reference is also passed to referencePlaceholder, so it must stay on the
// certificate input.
enum Field { Operator, Reference, Fitting, Sealed };
// clang-format off
constexpr RegisterAction kSeal = industry::primaryAction("  Seal && Bill Telematics");
// The verified state is first and the blocking state second, feeding ntsa_tamper_seal_verified.
constexpr RegisterChoice kSealed[] = {{"Tamper Seal Verified \u2713"}, {"Unsealed (Block)"}};
// The fitting input is an amount of money, not a count: it starts at 24000 and accepts 1000 to
// 500000. The certificate input is blank here because prepare sets its hint.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Fleet Operator / Transporter Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Fitting ", .minimum = 1000, .maximum = 500000, .start = 24000},
    {.kind = FieldKind::SignOff, .choices = kSealed}, {.kind = FieldKind::Action, .action = &kSeal}};
// The fitting fee typed here is stored on the order itself, whereas the currency is taken from a
// record source.
constexpr RecordBinding<Order> kBindings[] = {
    {Operator, &Order::fleet_operator_name}, {Reference, &Order::ntsa_calibration_cert_ref},
    {Fitting, &Order::hardware_fitting_fee}, {Sealed, &Order::ntsa_tamper_seal_verified},
    {RecordSource::Currency, &Order::currency}};
// The package column is worked out from the order and its policy, so it can differ from the
// fitting fee alone.
constexpr RecordColumn<Order> kColumns[] = {
    {{"Seal #"}, {.member = &Order::seal_cert_number}},
    {{"Fleet Operator & Vehicle Unit", ColumnFit::Stretch},
     {.member = &Order::fleet_operator_name, .joined = &Order::vehicle_plate_and_unit_spec}},
    {{"NTSA Cert Ref"},
     {.text = &industry::referenceCell<Order, &Order::ntsa_calibration_cert_ref, &industry::passesGate>}},
    {{"Total Package"}, {.text = &industry::amountCell<Order, industry::kSpeedGovernorPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Order, &Order::receipt_doc_number>}}};

// gatedPost and payMode both name M-Pesa and have to agree.
constinit const DeskDefinition<Order> kDesk{
    .family = &FamilyRegistry::fleetGpsGovernorOrders, .records = &TransportVault::sharedFleetGpsGovernorOrders,
    .verifyAndBill = &industry::gatedPost<&TransportVault::sealGovernorAndBillTelematics, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kSeal, .columns = kColumns,
    .doneTitle = {"Governor Sealed \u2014 %1", &Order::seal_cert_number},
    .refusedTitle = "NTSA Speed-Governor Gate Blocked",
    .prepare = &industry::referencePlaceholder<Order, Reference, &industry::referenceSample>};
// clang-format on

} // namespace governor_desk

// Binds to a constant object in this file, so the reference needs no startup code either.
const DeskDefinition<FleetGpsSpeedGovernorOrder>& kFleetGpsGovernorDesk = governor_desk::kDesk;

ZUVENIKA_DESK_RUN(kFleetGpsGovernorDesk);

} // namespace zuvenika
