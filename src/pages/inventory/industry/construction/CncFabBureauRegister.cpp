/*
 * Lays out the machining-job dialog as constant tables rather than a class. The bindings carry the
 * form's inputs into a job record, the action posts that record through the vault, and the columns
 * draw the list of stored jobs. The tables refer to one another by input position and by the
 * button's address, and kSpec joins them into the one object that the header exports.
 */
#include "pages/inventory/industry/construction/CncFabBureauRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <algorithm>

namespace zuvenika {

namespace cnc_jobs {

using Job = CncFabBureauJobOrder;
// Positions in kInputs, from 0 for the client to 3 for the tolerance answer. The bindings and the
// placeholder pick an input by these values, so an input that is added or moved there has to be
// added or moved here as well.
enum Field { Client, SignOff, Hours, Passed };

// clang-format off
// The rate, the material fee and the CAD spec are the record's own 4,500 an hour, 8,000 and spec.
constexpr RegisterAction kInvoice = industry::primaryAction("  Pass QC && Invoice Fab");
// The passing answer stands first. An entry holds nothing but its label, so keep the order when
// rewording.
constexpr RegisterChoice kPassed[] = {{"CAD Tolerance Passed \u2713"}, {"Out-of-Spec (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Client / Engineering Firm", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Machine Hours", .minimum = 0.25, .maximum = 500, .start = 6, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kInvoice}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::client_or_engineer_name}, {SignOff, &Job::qc_inspector_sign_off},
    {Hours, &Job::spindle_or_print_hours}, {Passed, &Job::cad_tolerance_qc_passed},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::fab_job_number}},
    {{"Client & CAD Material Spec", ColumnFit::Stretch},
     {.member = &Job::client_or_engineer_name, .joined = &Job::cad_file_and_material_spec}},
    {{"QC Sign-Off"}, {.text = &industry::referenceCell<Job, &Job::qc_inspector_sign_off, &industry::passesGate>}},
    {{"Total Fab Fee"}, {.text = [](const Job& j) {
         // Hours below 0.25 are priced as 0.25, the form's own minimum, and a negative rate or fee
         // counts as 0. At the record's 4,500 and 8,000, 6 hours give 27,000 + 8,000 = 35,000,
         // while 0 hours give 1,125 + 8,000 = 9,125.
         return inventory_register::ungroupedMoney(std::max(j.spindle_or_print_hours, 0.25) * std::max(j.hourly_machine_rate, 0.0)
                                   + std::max(j.material_stock_mass_fee, 0.0), j.currency); }}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};
// The button is given by address, so it has to be the same kInvoice that kInputs places in the
// form.
constexpr RecordAction<Job> kActions[] = {{.button = &kInvoice,
    .post = &industry::gatedPost<&ConstructionVault::inspectToleranceAndInvoiceCncJob>,
    .refusedTitle = "CAD Tolerance QC Gate Blocked", .doneTitle = {"CNC/3D Fab Invoiced \u2014 %1", &Job::fab_job_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The second input has no text in kInputs because the prepare step gives it a sample reference as
// its placeholder.
constinit const industry::DialogSpec<Job> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::cncFabBureauJobs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedCncFabBureauJobs,
    .prepare = &industry::referencePlaceholder<Job, SignOff, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace cnc_jobs

const industry::DialogSpec<CncFabBureauJobOrder>& kCncFabBureauRegister = cnc_jobs::kSpec;

ZUVENIKA_REGISTER_RUN(kCncFabBureauRegister);

} // namespace zuvenika
