/*
 * Sets up the counter form that bills a cryogenic tank fill by its tonnage. The client,
 * certificate reference, tonnes and relief-valve answer are bound to an order record, which
 * gatedPost passes to verifyPrvAndBillCryogenicTank in the energy vault. The same record type
 * feeds the list, where the fee comes from kCryoTankPolicy. Everything here is constant data that
 * kDesk gathers for the shared desk code to run.
 */
#include "pages/pos/industry/energy/CryogenicGasTankDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace cryo_desk {

using Cryo = CryogenicGasIsoTankOrder;
// Positions in kInputs, counted from 0: Tonnes is 2 because the tonnage is the third entry. The
// action button, at 4, holds no value and needs no name.
enum Field { Client, Reference, Tonnes, Signed };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify PRV && Bill");
constexpr RegisterChoice kSigned[] = {{"PRV Relief-Valve & EPRA Cryo Signed"}, {"Untested Relief Valve (Blocked)"}};
// Tonnage is held between 1 and 200, starts at 18 and moves by 1. The reference input carries no
// caption because .prepare supplies its placeholder.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Hospital LOX / Industrial LNG Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Tonnage", .minimum = 1, .maximum = 200, .start = 18, .step = 1, .suffix = " t"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kBill}};
// Currency has no input on the form: it is filled from a record source instead of a position.
constexpr RecordBinding<Cryo> kBindings[] = {
    {Client, &Cryo::hospital_or_industrial_plant_client}, {Reference, &Cryo::epra_cryo_safety_cert_ref},
    {Tonnes, &Cryo::cryo_tonnes_filled}, {Signed, &Cryo::prv_relief_valve_and_epra_signed},
    {RecordSource::Currency, &Cryo::currency}};
constexpr RecordColumn<Cryo> kColumns[] = {
    {{"Cryo #"}, {.member = &Cryo::cryo_fill_order_number}},
    {{"Client & LOX/LNG ISO-Tank Spec", ColumnFit::Stretch},
     {.member = &Cryo::hospital_or_industrial_plant_client, .joined = &Cryo::gas_grade_and_iso_tank_spec}},
    {{"EPRA PRV Ref"},
     {.text = &industry::referenceCell<Cryo, &Cryo::epra_cryo_safety_cert_ref, &industry::passesGate>}},
    {{"Cryo + Lease Fee"}, {.text = &industry::amountCell<Cryo, industry::kCryoTankPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cryo, &Cryo::receipt_doc_number>}}};

// The last input and .action both point to kBill, so the button drawn in the form and the one the
// desk acts on stay a single object.
constinit const DeskDefinition<Cryo> kDesk{
    .family = &FamilyRegistry::cryogenicGasIsoTankOrders, .records = &EnergyVault::sharedCryogenicGasIsoTankOrders,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyPrvAndBillCryogenicTank, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Cryo ISO-Tank Dispatched \u2014 %1", &Cryo::cryo_fill_order_number},
    .refusedTitle = "Cryogenic EPRA PRV Safety Gate Blocked",
    .prepare = &industry::referencePlaceholder<Cryo, Reference, &industry::referenceSample>};
// clang-format on

} // namespace cryo_desk

const DeskDefinition<CryogenicGasIsoTankOrder>& kCryogenicGasTankDesk = cryo_desk::kDesk;

ZUVENIKA_DESK_RUN(kCryogenicGasTankDesk);

} // namespace zuvenika
