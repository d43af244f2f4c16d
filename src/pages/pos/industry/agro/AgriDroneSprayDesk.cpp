/*
 * Describes the desk that logs drone spraying flights and bills them, as constant tables over a
 * mission record. The inputs reach the record through the bindings, and the single button posts it
 * through gatedPost to verifyRpaAndBillDroneMission in the store. Stored missions come back
 * through getAgriDroneSprayMissions, and the columns show their licence, fee and receipt.
 */
#include "pages/pos/industry/agro/AgriDroneSprayDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

#include <QComboBox>

namespace zuvenika {

namespace drone_desk {

using Mission = AgriDroneSprayMission;
// Client to Airspace match the first four entries of kInputs. The bindings and the licence hint
// rely on those positions, so an input inserted among them needs its place here as well.
enum Field { Client, Licence, Acres, Airspace, Verify };

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify RPA && Bill Flight");
constexpr RegisterChoice kAirspace[] = {{"Airspace Cleared \u2713"}, {"No Clearance (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Estate / Commercial Farm Client", .stretch = 2, .clearedAfterWrite = true},
    // The pilot's licence the gate reads: empty, the sample only its hint (set before the first fill).
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 1, .maximum = 50000, .start = 150, .suffix = " acres"},
    {.kind = FieldKind::SignOff, .choices = kAirspace},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kVerify}};
constexpr RecordBinding<Mission> kBindings[] = {
    {Client, &Mission::estate_or_farm_client}, {Licence, &Mission::kcaa_rpa_pilot_license_ref},
    {Acres, &Mission::acres_sprayed}, {Airspace, &Mission::airspace_cleared},
    {RecordSource::Currency, &Mission::currency}};
// The licence cell is given passesGate as its test, so how it shows depends on the mission's own
// data and not on a separately kept mark.
constexpr RecordColumn<Mission> kColumns[] = {
    {{"Mission #"}, {.member = &Mission::mission_number}},
    {{"Farm Client & Drone Fleet", ColumnFit::Stretch},
     {.member = &Mission::estate_or_farm_client, .joined = &Mission::crop_and_drone_fleet_spec}},
    {{"KCAA RPA Pilot"}, {.text = &industry::referenceCell<Mission, &Mission::kcaa_rpa_pilot_license_ref,
                                                           &industry::passesGate>}},
    {{"Mission Fee"}, {.text = &industry::amountCell<Mission, industry::kDroneMissionPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Mission, &Mission::receipt_doc_number>}}};
constexpr RecordAction<Mission> kActions[] = {
    {.button = &kVerify, .post = &industry::gatedPost<&AgroVault::verifyRpaAndBillDroneMission, industry::kMPesa>,
     .refusedTitle = "KCAA Drone RPA Gate Blocked",
     .doneTitle = {"Flight Logged \u2014 %1", &Mission::mission_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace drone_desk

// constinit makes the build fail unless the whole register is a compile-time constant, so it is
// ready before any dynamic initialisation runs. The helpers called here, such as compactFrame,
// must therefore stay usable in constant expressions.
constinit const RecordRegister<AgriDroneSprayMission> kAgriDroneSprayDesk{
    .frame = industry::compactFrame({.open = {1040, 600},
                                     .form = {.fields = drone_desk::kInputs},
                                     .family = &FamilyRegistry::agriDroneSprayMissions}),
    .columns = drone_desk::kColumns,
    .form = drone_desk::kBindings,
    .actions = drone_desk::kActions,
    .records = &AgroVault::getAgriDroneSprayMissions,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<AgriDroneSprayMission, drone_desk::Licence, &industry::referenceSample>};

ZUVENIKA_DESK_RUN(kAgriDroneSprayDesk);

} // namespace zuvenika
