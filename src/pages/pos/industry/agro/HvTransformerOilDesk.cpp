#include "pages/pos/industry/agro/HvTransformerOilDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace transformer_desk {

using Job = HvTransformerServiceJob;
enum Field { Client, Reference, Litres, Breakdown };
// clang-format off
constexpr RegisterAction kEnergize = industry::primaryAction("  Verify BDV && Energize");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Utility / Industrial Substation Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Oil Volume", .minimum = 50, .maximum = 50000, .start = 1800, .decimals = 0, .suffix = " L"},
    {.kind = FieldKind::Measured, .label = "Breakdown Voltage", .minimum = 15, .maximum = 100, .step = 2,
     .suffix = " kV BDV"},
    {.kind = FieldKind::Action, .action = &kEnergize}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::utility_or_industrial_substation}, {Reference, &Job::epra_substation_sign_off_ref},
    {Litres, &Job::oil_liters_filtered}, {Breakdown, &Job::dielectric_breakdown_kv},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Job #"}, {.member = &Job::transformer_job_number}},
    {{"Substation & Transformer Work", ColumnFit::Stretch},
     {.member = &Job::utility_or_industrial_substation, .joined = &Job::kva_rating_and_oil_work_spec}},
    {{"BDV kV"}, {.text = [](const Job& r) {
         return industry::measuredMark(r.dielectric_breakdown_kv, 1, " kV", industry::passesGate(r)); }}},
    {{"Oil + Test Fee"}, {.text = &industry::amountCell<Job, industry::kHvTransformerPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Job, &Job::receipt_doc_number>}}};

constinit const DeskDefinition<Job> kDesk{
    .family = &FamilyRegistry::hvTransformerServiceJobs, .records = &AgroVault::sharedHvTransformerServiceJobs,
    .verifyAndBill = &industry::gatedPost<&AgroVault::verifyBdvAndBillHvTransformer, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kEnergize, .columns = kColumns,
    .doneTitle = {"Transformer Energized \u2014 %1", &Job::transformer_job_number},
    .refusedTitle = "HV Transformer Dielectric BDV Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace transformer_desk

const DeskDefinition<HvTransformerServiceJob>& kHvTransformerOilDesk = transformer_desk::kDesk;

ZUVENIKA_DESK_RUN(kHvTransformerOilDesk);

} // namespace zuvenika
