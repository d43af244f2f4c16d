/*
 * Describes the desk that settles geothermal wellhead jobs once the steam pressure passes. The
 * form fills a job through the bindings, the button posts it through gatedPost to
 * verifySteamPressureAndBillGeo, and the table shows the stored jobs with the pressure marked by
 * passesGate. The whole desk is constant data, published as a reference to one definition.
 */
#include "pages/pos/industry/agro/GeothermalWellheadDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace wellhead_desk {

using Well = GeothermalWellheadServiceJob;
enum Field { Client, Reference, Wells, Pressure };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify Steam && Settle");
// The pressure input names no starting value, unlike the well count, which starts at 3. Its 1 to
// 40 bar range limits entry and does not decide the gate.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Geothermal Utility / IPP Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Wells", .minimum = 1, .maximum = 100, .start = 3, .suffix = " wells"},
    {.kind = FieldKind::Measured, .label = "Steam Pressure", .minimum = 1, .maximum = 40, .step = 0.5,
     .suffix = " bar"},
    {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Well> kBindings[] = {
    {Client, &Well::geothermal_utility_client}, {Reference, &Well::epra_geothermal_engineer_ref},
    {Wells, &Well::wellheads_tested}, {Pressure, &Well::wellhead_steam_pressure_bar},
    {RecordSource::Currency, &Well::currency}};
// One decimal is enough for the pressure, whose input moves in steps of 0.5 bar.
constexpr RecordColumn<Well> kColumns[] = {
    {{"Well Job #"}, {.member = &Well::wellhead_job_number}},
    {{"Utility & Wellpad Separator Spec", ColumnFit::Stretch},
     {.member = &Well::geothermal_utility_client, .joined = &Well::well_pad_and_separator_spec}},
    {{"Steam Pressure"}, {.text = [](const Well& r) {
         return industry::measuredMark(r.wellhead_steam_pressure_bar, 1, " bar", industry::passesGate(r)); }}},
    {{"Test + Descaling Fee"}, {.text = &industry::amountCell<Well, industry::kGeothermalWellheadPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Well, &Well::receipt_doc_number>}}};

// constinit requires a constant initialiser, so the desk does not depend on the order in which
// files are initialised. The reference below can be bound at compile time for the same reason.
constinit const DeskDefinition<Well> kDesk{
    .family = &FamilyRegistry::geothermalWellheadServiceJobs, .records = &AgroVault::sharedGeothermalWellheadJobs,
    .verifyAndBill = &industry::gatedPost<&AgroVault::verifySteamPressureAndBillGeo, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Wellhead Steam Cleared \u2014 %1", &Well::wellhead_job_number},
    .refusedTitle = "Geothermal Wellhead Pressure Gate Blocked",
    .prepare = &industry::referencePlaceholder<Well, Reference, &industry::referenceSample>};
// clang-format on

} // namespace wellhead_desk

const DeskDefinition<GeothermalWellheadServiceJob>& kGeothermalWellheadDesk = wellhead_desk::kDesk;

ZUVENIKA_DESK_RUN(kGeothermalWellheadDesk);

} // namespace zuvenika
