/*
 * Defines a till desk that takes down a turbine job, posts it through a gated vault call and lists
 * the jobs already recorded. kInputs lays out the form, kBindings carries the entries into the
 * record, and kDesk ties both to the vault method, the columns and the messages. These are
 * constant tables, so the desk is changed by editing entries rather than logic.
 */
#include "pages/pos/industry/energy/WindTurbineMaintenanceDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace turbine_desk {

using Turbine = WindTurbineMaintenanceJob;
// Each value is the position of a field in kInputs: Turbines is 2, the third entry. Insert or move
// an input and this list must move with it, or kBindings fills the wrong member.
enum Field { Client, Reference, Turbines, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify GWO && Settle");
constexpr RegisterChoice kSigned[] = {{"GWO Rope Safety & Bolt Torque Verified"}, {"Uncalibrated Torque Log (Blocked)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Wind Farm IPP Operator Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Turbines", .minimum = 1, .maximum = 200, .start = 4, .suffix = " trbs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Turbine> kBindings[] = {
    {Client, &Turbine::wind_farm_operator_client}, {Reference, &Turbine::gwo_lead_technician_cert_ref},
    {Turbines, &Turbine::turbines_serviced}, {Signed, &Turbine::gwo_safety_and_torque_cal_signed},
    {RecordSource::Currency, &Turbine::currency}};
constexpr RecordColumn<Turbine> kColumns[] = {
    {{"Turbine Job #"}, {.member = &Turbine::turbine_job_number}},
    {{"Wind Farm & Nacelle Scope", ColumnFit::Stretch},
     {.member = &Turbine::wind_farm_operator_client, .joined = &Turbine::turbine_model_and_blade_spec}},
    {{"GWO Lead Tech"},
     {.text = &industry::referenceCell<Turbine, &Turbine::gwo_lead_technician_cert_ref, &industry::passesGate>}},
    {{"Service + Torque Fee"}, {.text = &industry::amountCell<Turbine, industry::kWindTurbinePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Turbine, &Turbine::receipt_doc_number>}}};

// kBankTransfer stands both in the gatedPost argument and in payMode, so a change of payment
// method touches both.
constinit const DeskDefinition<Turbine> kDesk{
    .family = &FamilyRegistry::windTurbineMaintenanceJobs, .records = &EnergyVault::sharedWindTurbineMaintenanceJobs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyGwoTorqueAndBillTurbine, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Wind Turbine Energized \u2014 %1", &Turbine::turbine_job_number},
    .refusedTitle = "Wind Turbine GWO Torque Gate Blocked",
    .prepare = &industry::referencePlaceholder<Turbine, Reference, &industry::referenceSample>};
// clang-format on

} // namespace turbine_desk

// kDesk is const and therefore local to this file; this reference, declared extern in the header,
// is how other files reach it.
const DeskDefinition<WindTurbineMaintenanceJob>& kWindTurbineMaintenanceDesk = turbine_desk::kDesk;

ZUVENIKA_DESK_RUN(kWindTurbineMaintenanceDesk);

} // namespace zuvenika
