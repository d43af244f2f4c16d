/*
 * Builds the tank dip dialog, which records a measured closing volume and compares it with the
 * volume the books expect. The readings fill a BulkTankDipReconciliation, EnergyVault saves it,
 * and both the table and the done message work out the variance afresh from the record. One test,
 * tankDipShrinkage, decides the status text, its colour and the warning, so the three agree on
 * what counts as a loss.
 */
#include "pages/inventory/industry/energy/BulkTankDipRegister.h"

#include "core/MoneyText.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace tank_dip {

using Dip = BulkTankDipReconciliation;
// Follows the order of kInputs from 0. The four volumes are all plain numbers, so swapping two of
// them would raise no error and would only show as a wrong variance.
enum Field { Tank, Opening, Deliveries, Dispensed, Closing, Log };

double variance(const Dip& d)
{
    // Physical minus expected, so a negative result means less in the tank than the books say.
    // With 8500 L expected and a dip of 8490 L the variance is -10.
    return d.closing_physical_dip_liters - tankDipExpectedLiters(d);
}

QString litres(double value)
{
    return moneyText(value, {.decimals = 1}) + QStringLiteral(" L");
}

// clang-format off
constexpr RegisterAction kLog{.text = "  Log Tank Dip (TNK)", .glyph = 0xF067};
// The tank name is not marked to be cleared after a write, unlike the name inputs of the other
// registers.
constexpr RegisterField kInputs[] = {
    // Wide enough for the sample tank whole in the form's bold face.
    {.value = "Underground PMS Tank #1", .stretch = 2, .minimumWidth = 240},
    {.kind = FieldKind::Number, .text = "Opening ", .maximum = 10000000, .start = 10000, .suffix = "L"},
    {.kind = FieldKind::Number, .text = "Received ", .maximum = 10000000, .start = 0, .suffix = "L"},
    {.kind = FieldKind::Number, .text = "Sold ", .maximum = 10000000, .start = 1500, .suffix = "L"},
    {.kind = FieldKind::Number, .text = "Dip Reading ", .maximum = 10000000, .start = 8490, .suffix = "L"},
    {.kind = FieldKind::Action, .action = &kLog}};
constexpr RecordBinding<Dip> kBindings[] = {
    {Tank, &Dip::tank_name}, {Opening, &Dip::opening_dip_liters}, {Deliveries, &Dip::deliveries_added_liters},
    {Dispensed, &Dip::metered_dispensed_liters}, {Closing, &Dip::closing_physical_dip_liters},
    {RecordSource::Currency, &Dip::currency}};
constexpr RecordColumn<Dip> kColumns[] = {
    {{"Dip #"}, {.member = &Dip::dip_number, .look = CellLook::Number}},
    {{"Tank Identifier", ColumnFit::Stretch}, {.member = &Dip::tank_name}},
    {{"Expected Book Closing"}, {.text = [](const Dip& d) { return litres(tankDipExpectedLiters(d)); }}},
    {{"Physical Dip"}, {.text = [](const Dip& d) { return litres(d.closing_physical_dip_liters); }}},
    {{"Variance & Shrinkage Status"}, {.text = [](const Dip& d) {
         // The sign is kept, so a shortfall of ten litres reads -10.0 L. The words beside it come
         // from tankDipShrinkage and not from the sign: a small loss can still be within
         // tolerance.
         return QStringLiteral("%1 L (%2)").arg(industry::fixed(variance(d), 1),
             tankDipShrinkage(d) ? QStringLiteral("ABNORMAL SHRINKAGE") : QStringLiteral("WITHIN TOLERANCE")); },
     .look = CellLook::Status,
     .colourOf = [](const Dip& d) { return tankDipShrinkage(d) ? "#DC2626" : "#059669"; }}}};
// An abnormal loss does not by itself refuse the dip in this table: warnsWhen concerns a dip that
// was recorded, while the refused title is for a save the store turned down.
constexpr RecordAction<Dip> kActions[] = {
    {.button = &kLog, .saveWithError = &EnergyVault::recordBulkTankDipReconciliation,
     .refusedTitle = "Tank Dip Blocked", .doneTitle = {"Tank Dip Recorded \u2014 %1", &Dip::dip_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Dip& d) {
         return QStringLiteral("Variance: %1 L").arg(industry::fixed(variance(d), 1)); }},
     .warnsWhen = &tankDipShrinkage}};

constinit const industry::DialogSpec<Dip> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {950, 620},
        .headerText = "Daily Tank Dip-Stick Volume vs Metered Sales Dispensed \u2014 Evaporation & Leak Detection",
        .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .spacing = 8},
        .rowHeight = 46,
        .family = &FamilyRegistry::bulkTankDipLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &EnergyVault::getBulkTankDipLogs}};
// clang-format on

} // namespace tank_dip

const industry::DialogSpec<BulkTankDipReconciliation>& kBulkTankDipRegister = tank_dip::kSpec;

ZUVENIKA_REGISTER_RUN(kBulkTankDipRegister);

} // namespace zuvenika
