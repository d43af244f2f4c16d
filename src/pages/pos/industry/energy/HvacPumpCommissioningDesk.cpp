/*
 * Bills the handover of commissioned equipment after its load test. Client, engineer reference,
 * labour fee and test answer go from the form into a job record, and gatedPost submits it to
 * verifyLoadTestAndBillCommissioning in the energy vault. Unlike the bank-transfer desks, this one
 * puts a payment choice on the form. The register at the end joins the inputs, bindings, columns
 * and action.
 */
#include "pages/pos/industry/energy/HvacPumpCommissioningDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace commissioning_desk {

using Job = HvacPumpCommissioningJob;
// The first four values are positions in kInputs, used by kBindings and, for Engineer, by the
// placeholder in the register. Inserting an input before them shifts what they refer to.
enum Field { Site, Engineer, Labor, Passed, Verify };

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify && Bill Handover");
constexpr RegisterChoice kPassed[] = {{"Load-Test Passed \u2713"}, {"Failed Load-Test (Block)"}};
// Labour is held between 1000 and 5000000 and starts at 42000. The payment inputs are built by
// shared helpers and share row 1 with the button.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Site Client / Commercial Building", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Labour ", .minimum = 1000, .maximum = 5000000, .start = 42000},
    {.kind = FieldKind::SignOff, .choices = kPassed},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kVerify}};
constexpr RecordBinding<Job> kBindings[] = {
    {Site, &Job::site_client_name}, {Engineer, &Job::commissioning_engineer_ref},
    {Labor, &Job::commissioning_labor_fee}, {Passed, &Job::load_test_amp_pressure_passed},
    {RecordSource::Currency, &Job::currency}};
// The equipment is joined to the client's name from the stored job; the form has no input for it.
// The total is worked out under kCommissioningPolicy, so it need not equal the labour typed.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Comm #"}, {.member = &Job::commissioning_number}},
    {{"Site Client & Equipment", ColumnFit::Stretch},
     {.member = &Job::site_client_name, .joined = &Job::equipment_model_and_serial}},
    {{"EBK Engineer"}, {.text = &industry::referenceCell<Job, &Job::commissioning_engineer_ref, &industry::passesGate>}},
    {{"Total Handover"}, {.text = &industry::amountCell<Job, industry::kCommissioningPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Job, &Job::receipt_doc_number>}}};
// kMPesa is named here and again in the form's payment field; keep the two the same.
constexpr RecordAction<Job> kActions[] = {
    {.button = &kVerify,
     .post = &industry::gatedPost<&EnergyVault::verifyLoadTestAndBillCommissioning, industry::kMPesa>,
     .refusedTitle = "Commissioning Load-Test Gate Blocked",
     .doneTitle = {"Commissioned \u2014 %1", &Job::commissioning_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace commissioning_desk

// Engineer is written with its namespace because the register stands outside commissioning_desk,
// where the header's extern declaration gives it linkage.
constinit const RecordRegister<HvacPumpCommissioningJob> kHvacPumpCommissioningDesk{
    .frame = desk_kit::compactFrame({1040, 600}, commissioning_desk::kInputs, &FamilyRegistry::hvacPumpCommissionings),
    .columns = commissioning_desk::kColumns,
    .form = commissioning_desk::kBindings,
    .actions = commissioning_desk::kActions,
    .records = &EnergyVault::getHvacPumpCommissionings,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<HvacPumpCommissioningJob, commissioning_desk::Engineer,
                                               &industry::referenceSample>};

ZUVENIKA_DESK_RUN(kHvacPumpCommissioningDesk);

} // namespace zuvenika
