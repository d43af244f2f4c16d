/*
 * Runs the sub-meter desk: a reading is entered, billed by VaultCore and listed with its invoice
 * number. The form fills a Reading through kBindings, and the post returns the document number for
 * the success title. After a write, nextReading moves the two reading boxes on for the same meter.
 * billed() supplies the total for both the success message and the table, so a change to the
 * store's billing rule must be matched there.
 */
#include "pages/documents/industry/agro/MeteredUtilityDesk.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/industry/RegisterRun.h"
#include "store/VaultCore.h"

#include <algorithm>

namespace zuvenika {

namespace metered_utility {

using Reading = UtilitySubMeterReading;
// Positions in kInputs, shared by kBindings and nextReading. Issue is the button and so has no
// binding.
enum Field { Stall, Meter, Previous, Current, Tariff, Standing, Issue };

// What the reading bills, as the store reckons it once it has chained the previous reading.
double billed(const Reading& r)
{
    // From 1200 to 1480 at 28.50 with a standing charge of 1500, this is 280 × 28.50 + 1500 =
    // 9480. A current reading below the previous one counts as no units, which leaves the standing
    // charge alone.
    return r.standing_service_charge + r.tariff_per_unit * std::max(r.current_reading - r.previous_reading, 0.0);
}

QString plain(double v)
{
    // Meter readings are not money, so they are shown ungrouped with one decimal: 1480 reads as
    // 1480.0.
    return moneyText(v, {.decimals = 1, .grouped = false});
}

// The same meter's next reading: from the one just billed, a hundred units on.
void nextReading(RegisterDialog& d, const Reading& r)
{
    // After a bill at 1480 the boxes hold 1480 and 1580. The second figure is only a starting
    // point to type over, while the first has to equal the reading just billed for the units to
    // follow on without a gap. The stall, meter type, tariff and standing charge are not touched.
    d.fields().setValue(Previous, r.current_reading);
    d.fields().setValue(Current, r.current_reading + 100);
}

// clang-format off
// The number boxes are kept to the width their figures need, so the card fits a laptop's screen.
constexpr RegisterChoice kMeters[] = {
    {"Electricity Sub-Meter (kWh)", "electricity_kwh"}, {"Water Sub-Meter (m\u00B3)", "water_m3"},
    {"LPG / Piped Gas Meter", "gas_units"}};
// A meter's kind in words, with its unit.
QString meterWords(const QString& stored)
{
    // These codes must match the stored values in kMeters letter for letter, as the comparison is
    // case-sensitive.
    if (stored == QLatin1String("electricity_kwh"))
        return QStringLiteral("Electricity kWh");
    if (stored == QLatin1String("water_m3"))
        return QStringLiteral("Water m\u00B3");
    if (stored == QLatin1String("gas_units"))
        return QStringLiteral("Gas units");
    // An unknown code is shown as it is stored, so a meter kind added to kMeters needs its own
    // branch above to appear in words.
    return stored;
}

// In Qt button text a doubled ampersand shows as one, while a single one would mark the next
// character as a shortcut key.
constexpr RegisterAction kIssue{.text = "  Record Reading && Issue Invoice (MTR)", .glyph = 0xF0E7};
// Same order as Field. The second box of each pair, current reading and standing charge, has a
// caption in place of a label. The tariff can't go below 0.01.
constexpr RegisterField kInputs[] = {
    // A row of its own, across the card: the stall's hint shows whole.
    {.text = "Sub-Tenant / Stall / Cold Bay (e.g. Stall A-12 \u2014 Fresh Bakery)", .label = "Sub-Tenant / Stall:",
     .column = 1, .columnSpan = 3},
    {.kind = FieldKind::Choice, .label = "Meter Type:", .row = 2, .column = 1, .choices = kMeters,
     .minimumContents = 30, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Number, .label = "Prev / Cur Reading:", .row = 1, .column = 1, .maximum = 99999999,
     .start = 1200, .decimals = 1, .maximumWidth = 130},
    {.kind = FieldKind::Number, .row = 1, .column = 1, .maximum = 99999999, .start = 1480, .decimals = 1,
     .maximumWidth = 130, .caption = "Current Reading"},
    {.kind = FieldKind::Money, .label = "Tariff & Standing:", .row = 1, .column = 3, .minimum = 0.01,
     .maximum = 1000000, .start = 28.5, .maximumWidth = 150},
    {.kind = FieldKind::Money, .row = 1, .column = 3, .maximum = 9999999, .start = 1500,
     .maximumWidth = 150, .caption = "Standing Charge"},
    {.kind = FieldKind::Action, .row = 2, .column = 3, .alignRight = true, .action = &kIssue}};
constexpr RecordBinding<Reading> kBindings[] = {
    {Stall, &Reading::sub_tenant_or_stall}, {Meter, &Reading::utility_type},
    {Previous, &Reading::previous_reading}, {Current, &Reading::current_reading},
    {Tariff, &Reading::tariff_per_unit}, {Standing, &Reading::standing_service_charge},
    {RecordSource::Currency, &Reading::currency}};
constexpr RecordColumn<Reading> kColumns[] = {
    {{"Reading #"}, {.member = &Reading::reading_number, .look = CellLook::Number}},
    // The meter in words, never its stored code.
    {{"Sub-Tenant / Stall", ColumnFit::Stretch}, {.text = [](const Reading& r) {
         return r.sub_tenant_or_stall + QStringLiteral(" \u00B7 ") + meterWords(r.utility_type); }}},
    {{"Prev \u2192 Current (Units)"}, {.text = [](const Reading& r) {
         // The units in brackets are floored at zero just as in billed(), so the quantity shown
         // agrees with the quantity charged.
         return QStringLiteral("%1 \u2192 %2 (%3 u)").arg(plain(r.previous_reading), plain(r.current_reading),
                                                          plain(std::max(r.current_reading - r.previous_reading, 0.0))); }}},
    {{"Tariff + Standing Charge"}, {.text = [](const Reading& r) {
         return QStringLiteral("@ %1 + %2 standing").arg(moneyText(r.tariff_per_unit),
                                                          moneyText(r.standing_service_charge, {.decimals = 0})); }}},
    {{"Total Billed & Invoice"}, {.text = [](const Reading& r) {
         // Uses the currency stored with the reading, so an old row keeps its own currency. The
         // success message below uses the dialog's currency instead.
         return moneyText(billed(r), {.currency = r.currency}) + QStringLiteral(" \u00B7 ") + r.invoice_doc_number; },
     .look = CellLook::Status, .colour = "#059669"}}};
// postWithDocument is told to take doc_number from the resulting document, and posted = true puts
// that number into the title. The hook in written is what prepares the form for the next reading.
constexpr RecordAction<Reading> kActions[] = {{.button = &kIssue,
    .post = &postWithDocument<&VaultCore::recordAndBillUtilitySubMeter, &FinancialDocument::doc_number>,
    .refusedTitle = "Meter Billing Blocked",
    .doneTitle = {.format = "Metered Invoice Issued \u2014 %1", .posted = true},
    .doneDetail = {.make = [](const RegisterDialog& d, const Reading& r) {
         return r.sub_tenant_or_stall + QStringLiteral(" \u00B7 ") + moneyText(billed(r), {.currency = d.currency()}); }},
    .pageChanges = true, .written = &nextReading}};

// Rows come through the shared reader of VaultCore, the same store that posts the reading, and
// refreshPage names the documents page, where the new invoice belongs.
constinit const industry::DialogSpec<Reading> kSpec{.reg = {
    .frame = industry::cardFrame({
        .minimum = {940, 630},
        .headerText = "Plaza Stalls, Sub-Tenants & Cold-Storage Sub-Meters (Electricity kWh / Water m\u00B3) "
                      "\u2192 1-Click Invoice",
        .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kInputs},
        .rowHeight = 46, .family = &FamilyRegistry::utilitySubMeters}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultCore::sharedUtilitySubMeterReadings},
    .guard = industry::Guard::Open,
    .refreshPage = &industry::refreshOf<DocumentsPage>};
// clang-format on

} // namespace metered_utility

const industry::DialogSpec<UtilitySubMeterReading>& kMeteredUtilityDesk = metered_utility::kSpec;

ZUVENIKA_REGISTER_RUN(kMeteredUtilityDesk);

} // namespace zuvenika
