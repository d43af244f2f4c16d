/*
 * Sets up the borehole dialog, where a project is handed over and invoiced in one step if its
 * permit and yield log pass the gate. The inputs become a BoreholeDrillingProject through
 * kBindings, and gatedPost sends it to EnergyVault, which either refuses it or posts an invoice.
 * Rows are read from the vault's shared list, and the inventory page is refreshed after a handover
 * because the action is marked as changing it.
 */
#include "pages/inventory/industry/energy/BoreholeProjectsRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace borehole_projects {

using Project = BoreholeDrillingProject;
// Positions in kInputs from 0. Permit is also a template argument of the prepare step in kSpec, so
// a wrong order would put the sample reference in another input as well as misfile the values.
enum Field { Client, Permit, Meters, Verified };

// clang-format off
// The casing spec, the metre rate and the survey and pump-test fee are the record's own.
constexpr RegisterAction kHandover = industry::primaryAction("  Verify WRA && Handover");
// The choices carry no value beside their text, so their order matters: the passing answer stands
// first and the blocking one second.
constexpr RegisterChoice kVerified[] = {{"WRA Permit & Yield Log OK \u2713"}, {"Missing Permit (Block)"}};
// The second input is the permit number. It has no text here because referencePlaceholder supplies
// its sample when the dialog is prepared.
constexpr RegisterField kInputs[] = {
    {.text = "Estate / Commercial Farm Borehole Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 20, .maximum = 800, .start = 220, .suffix = " m", .caption = "Depth"},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Project> kBindings[] = {
    {Client, &Project::estate_or_farm_client}, {Permit, &Project::wra_permit_number},
    {Meters, &Project::drilled_meters}, {Verified, &Project::wra_permit_and_yield_log_verified},
    {RecordSource::Currency, &Project::currency}};
constexpr RecordColumn<Project> kColumns[] = {
    {{"Well #"}, {.member = &Project::borehole_project_number}},
    {{"Client & Casing/Yield Spec", ColumnFit::Stretch},
     {.member = &Project::estate_or_farm_client, .joined = &Project::casing_and_yield_spec}},
    {{"WRA Permit"},
     {.text = &industry::referenceCell<Project, &Project::wra_permit_number, &industry::passesGate>}},
    {{"Drilling + Pump Test"}, {.text = &industry::plainAmountCell<Project, industry::kBoreholeProjectPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Project, &Project::invoice_doc_number>}}};
// Verifying and invoicing are a single store call, so a refused permit leaves the dialog with no
// separate invoice step to undo. The invoice number in the done message is that of the posted
// document.
constexpr RecordAction<Project> kActions[] = {{.button = &kHandover,
    .post = &industry::gatedPost<&EnergyVault::verifyWraAndInvoiceBorehole>,
    .refusedTitle = "WRA Borehole Permit Gate Blocked",
    .doneTitle = {"Borehole Handed Over \u2014 %1", &Project::borehole_project_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Project> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::boreholeDrillingProjects}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &EnergyVault::sharedBoreholeDrillingProjects,
    .prepare = &industry::referencePlaceholder<Project, Permit, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace borehole_projects

const industry::DialogSpec<BoreholeDrillingProject>& kBoreholeProjectsRegister = borehole_projects::kSpec;

ZUVENIKA_REGISTER_RUN(kBoreholeProjectsRegister);

} // namespace zuvenika
