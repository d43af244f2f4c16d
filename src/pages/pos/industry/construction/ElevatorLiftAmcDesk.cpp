#include "pages/pos/industry/construction/ElevatorLiftAmcDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace lift_desk {

using Contract = ElevatorLiftAmcContract;
enum Field { Building, Certificate, Lifts, Interlock, Clear };

// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear DOSH && Bill AMC");
constexpr RegisterChoice kInterlock[] = {{"Brakes & Interlock OK \u2713"}, {"Safety Fault (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Building / Commercial Tower Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Lifts", .minimum = 1, .maximum = 100, .start = 4, .decimals = 0, .suffix = " lifts"},
    {.kind = FieldKind::SignOff, .choices = kInterlock},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kClear}};
constexpr RecordBinding<Contract> kBindings[] = {
    {Building, &Contract::building_or_tower_name}, {Certificate, &Contract::dosh_inspection_cert_ref},
    {Lifts, &Contract::elevator_units_count}, {Interlock, &Contract::safety_brakes_and_interlock_passed},
    {RecordSource::Currency, &Contract::currency}};
constexpr RecordColumn<Contract> kColumns[] = {
    {{"AMC #"}, {.member = &Contract::amc_log_number}},
    {{"Building & Lift Spec", ColumnFit::Stretch},
     {.member = &Contract::building_or_tower_name, .joined = &Contract::lift_shafts_and_load_spec}},
    {{"DOSH Cert Ref"},
     {.text = &industry::referenceCell<Contract, &Contract::dosh_inspection_cert_ref, &industry::passesGate>}},
    {{"Monthly AMC"}, {.text = &industry::amountCell<Contract, industry::kLiftAmcPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Contract, &Contract::receipt_doc_number>}}};
constexpr RecordAction<Contract> kActions[] = {
    {.button = &kClear, .post = &industry::gatedPost<&ConstructionVault::inspectDoshAndBillLiftAmc, industry::kMPesa>,
     .refusedTitle = "DOSH Lift Safety Gate Blocked",
     .doneTitle = {"Lift AMC Cleared \u2014 %1", &Contract::amc_log_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace lift_desk

constinit const RecordRegister<ElevatorLiftAmcContract> kElevatorLiftAmcDesk{
    .frame = desk_kit::compactFrame({1040, 600}, lift_desk::kInputs, &FamilyRegistry::elevatorLiftAmcContracts),
    .columns = lift_desk::kColumns,
    .form = lift_desk::kBindings,
    .actions = lift_desk::kActions,
    .records = &ConstructionVault::getElevatorLiftAmcContracts,
    .opens = &industry::storePresent,
    .prepare =
        &industry::referencePlaceholder<ElevatorLiftAmcContract, lift_desk::Certificate, &industry::referenceSample>};

ZUVENIKA_DESK_RUN(kElevatorLiftAmcDesk);

} // namespace zuvenika
