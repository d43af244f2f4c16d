/*
 * Defines the counter form that settles a turbine overhaul by the number of units. The client,
 * certificate reference, unit count and test answer are bound to a job record, and gatedPost
 * submits it to verifyPenstockAndBillHydroTurbine in the energy vault. Stored jobs come back
 * through sharedSmallHydroTurbineJobs for the list. The tables hold no logic: kDesk only points
 * the shared desk code at them.
 */
#include "pages/pos/industry/energy/SmallHydroTurbineDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace hydro_desk {

using Hydro = SmallHydroTurbineJob;
// Positions in kInputs. Reference is used twice, by its binding and by the placeholder, so both
// follow if the value changes.
enum Field { Client, Reference, Units, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify Sync && Settle");
constexpr RegisterChoice kSigned[] = {{"Penstock Pressure & EPRA Grid-Sync Signed"}, {"Pending Penstock Test (Blocked)"}};
// Units is a Whole field because turbines are counted, from 1 to 50 with 2 to start.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Mini-Hydro IPP / Estate Power Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Units", .minimum = 1, .maximum = 50, .start = 2, .suffix = " units"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Hydro> kBindings[] = {
    {Client, &Hydro::mini_hydro_ipp_client}, {Reference, &Hydro::epra_hydro_commission_cert_ref},
    {Units, &Hydro::turbines_overhauled}, {Signed, &Hydro::penstock_and_grid_sync_signed},
    {RecordSource::Currency, &Hydro::currency}};
// The runner and governor text is joined from the stored job and is not typed on this form. The
// reference cell is given passesGate as well as the member it prints.
constexpr RecordColumn<Hydro> kColumns[] = {
    {{"Hydro Job #"}, {.member = &Hydro::hydro_job_number}},
    {{"IPP Client & Runner Spec", ColumnFit::Stretch},
     {.member = &Hydro::mini_hydro_ipp_client, .joined = &Hydro::runner_and_governor_spec}},
    {{"EPRA Sync Ref"},
     {.text = &industry::referenceCell<Hydro, &Hydro::epra_hydro_commission_cert_ref, &industry::passesGate>}},
    {{"Overhaul + Sync Fee"}, {.text = &industry::amountCell<Hydro, industry::kHydroTurbinePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Hydro, &Hydro::receipt_doc_number>}}};

// The post and payMode both say bank transfer, and no input offers another choice, so they must
// agree.
constinit const DeskDefinition<Hydro> kDesk{
    .family = &FamilyRegistry::smallHydroTurbineJobs, .records = &EnergyVault::sharedSmallHydroTurbineJobs,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyPenstockAndBillHydroTurbine, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Hydro Plant Grid-Synced \u2014 %1", &Hydro::hydro_job_number},
    .refusedTitle = "Small-Hydro EPRA Grid-Sync Gate Blocked",
    .prepare = &industry::referencePlaceholder<Hydro, Reference, &industry::referenceSample>};
// clang-format on

} // namespace hydro_desk

// Exports kDesk under its public name; the reference binds to the one definition and makes no
// copy.
const DeskDefinition<SmallHydroTurbineJob>& kSmallHydroTurbineDesk = hydro_desk::kDesk;

ZUVENIKA_DESK_RUN(kSmallHydroTurbineDesk);

} // namespace zuvenika
