/*
 * Reconciles a water kiosk's shift from its meter readings and lists past shifts. The form
 * supplies the opening and closing readings and the bowser volume; tariffs then puts the fixed
 * rates on the record, and reconcile hands it to the store and returns the receipt number. For the
 * list, metered gives the total volume and jerrycans turns what the bowser did not take into
 * 20-litre fills, so each row is worked out from its stored readings.
 */
#include "pages/pos/industry/energy/WaterKioskBowserDesk.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/energy/EnergyVault.h"

#include <algorithm>

namespace zuvenika {

namespace water_kiosk_desk {

using Shift = WaterKioskAndBowserShiftLog;
// The first four values are positions in kInputs and are what kBindings uses, so both must keep
// one order.
enum Field { Kiosk, Opening, Closing, Bowser, Reconcile };
enum Column { Number, KioskTap, Volume, Remitted, Receipt };

// The kiosk's tariffs are the shop's standing ones, not typed per shift: a jerrycan at 5 and a
// bowser cubic metre at 180.
constexpr double kJerrycanRate = 5;
// At the form's starting figures the shift has 1000 jerrycans and 10 cubic metres by bowser: 1000
// x 5 = 5000 and 10 x 180 = 1800, 6800 together.
constexpr double kBowserRate = 180;

// Volume through the meter in the shift: 1230 - 1200 = 30. A closing reading below the opening one
// counts as 0, never as a negative volume.
double metered(const Shift& s)
{
    return std::max(s.closing_meter_cubic_m - s.opening_meter_cubic_m, 0.0);
}

// A cubic metre is 1000 litres, or 50 fills of 20 litres, so 30 metered less 10 by bowser gives 20
// x 50 = 1000. A negative bowser figure counts as 0, and one above the metered volume leaves no
// jerrycans.
double jerrycans(const Shift& s)
{
    return std::max(metered(s) - std::max(s.bowser_bulk_cubic_m, 0.0), 0.0) * 50;
}

// Leaves out digit grouping, so the 1000 jerrycans read "1000".
QString plain(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

// The remitted amount stays 0, so the store takes the expected takings as handed in.
bool tariffs(RegisterDialog&, Shift& s)
{
    // Runs as the action's prepare step, so the rates are on the record before reconcile posts it.
    // It always returns true and so never stops the post.
    s.kiosk_20l_rate = kJerrycanRate;
    s.bowser_bulk_rate_per_cubic_m = kBowserRate;
    s.cash_and_mpesa_remitted = 0;
    return true;
}

// The caller must pass a real string for posted, since it is written without a null check whether
// or not the store accepts the shift.
bool reconcile(RegisterDialog& d, Shift& s, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The result is held back so that the receipt number can be copied out before returning.
    const bool stored =
        d.face<EnergyVault>().reconcileWaterKioskAndBowserShift(d.tenant(), s, industry::chosenMethod(d, industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kReconcile{.text = "  Reconcile Shift"};
// Open and Close have separate limits, so Close can be typed below Open; metered covers that case.
constexpr RegisterField kInputs[] = {
    // Wide enough for the kiosk's name beside the readings, which keep their whole figures.
    {.text = "Kiosk / Tap Name", .value = "Kiosk #1 Community Tap", .stretch = 2, .minimumWidth = 230},
    {.kind = FieldKind::Number, .text = "Open: ", .maximum = 9999999, .start = 1200, .decimals = 1, .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Close: ", .minimum = 0.1, .maximum = 9999999, .start = 1230, .decimals = 1,
     .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Bowser: ", .maximum = 999999, .start = 10, .decimals = 1, .suffix = " m\u00B3"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kReconcile}};
constexpr RecordBinding<Shift> kBindings[] = {
    {Kiosk, &Shift::kiosk_or_tap_name}, {Opening, &Shift::opening_meter_cubic_m},
    {Closing, &Shift::closing_meter_cubic_m}, {Bowser, &Shift::bowser_bulk_cubic_m},
    {RecordSource::Currency, &Shift::currency}};
constexpr RecordColumn<Shift> kColumns[] = {
    {{"Shift #"}, {.member = &Shift::shift_log_number, .look = CellLook::Number}},
    {{"Kiosk / Tap", ColumnFit::Stretch}, {.member = &Shift::kiosk_or_tap_name}},
    {{"Total m\u00B3 (Jerrycans + Bowser)"}, {.text = [](const Shift& s) {
         // The starting figures read "30.0 m³ (1000 × 20L + 10.0 m³ bowser)". The bowser volume is
         // printed as stored, without the floor of 0 that jerrycans applies.
         return QStringLiteral("%1 m\u00B3 (%2 \u00D7 20L + %3 m\u00B3 bowser)")
             .arg(plain(metered(s), 1), plain(jerrycans(s), 0), plain(s.bowser_bulk_cubic_m, 1)); }}},
    {{"Expected / Remitted"}, {.text = [](const Shift& s) { return industry::money(s.cash_and_mpesa_remitted, s.currency); }}},
    {{"Receipt"}, {.text = [](const Shift& s) { return QStringLiteral("\u2713 ") + s.receipt_doc_number; }}}};
constexpr RecordAction<Shift> kActions[] = {
    {.button = &kReconcile, .prepare = &tariffs, .post = &reconcile, .refusedTitle = "Water Shift Blocked",
     .doneTitle = {"Shift Reconciled \u2014 %1", &Shift::shift_log_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace water_kiosk_desk

// Uses a card frame with a header and its own minimum size, where the other registers here use a
// compact one.
constinit const RecordRegister<WaterKioskAndBowserShiftLog> kWaterKioskBowserDesk{
    .frame = industry::cardFrame(
        {.minimum = {980, 620},
         .headerText = "20L Kiosk Jerrycan Meter Ticks + Bulk Water Bowser m\u00B3 Tariff & Shift Cash Reconciliation",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = water_kiosk_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 42,
         .family = &FamilyRegistry::waterKioskShiftLogs}),
    .columns = water_kiosk_desk::kColumns,
    .form = water_kiosk_desk::kBindings,
    .actions = water_kiosk_desk::kActions,
    .records = &EnergyVault::getWaterKioskShiftLogs};

ZUVENIKA_DESK_RUN(kWaterKioskBowserDesk);

} // namespace zuvenika
