/*
 * Describes three register dialogs as constant tables: serialized vessels with a hydro-test gate,
 * equipment hour-meter logs, and weighbridge tickets. In each namespace the input fields are bound
 * by position to members of a record, a button hands the filled record to a VaultDatabase call,
 * and the columns format stored records for display. Input arrays, field numbers and bindings
 * therefore have to change together. The vessel register adds row buttons, chosen from the test
 * date and custody status, that share one store call under different action names. The finished
 * specs leave their namespaces through the references at the end.
 */
#include "pages/inventory/industry/CylinderRuntimeWeighbridgeRegisters.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QDate>
#include <QInputDialog>

#include <algorithm>

namespace zuvenika {

namespace cylinder_fleet {

using Vessel = SerializedCylinderAssetRecord;
// The values are positions in kInputs, and kBindings uses them to pair an input with its record
// member. A field inserted in the middle of kInputs needs its entry at the same place here, or the
// members after it are filled from the wrong input.
enum Field { Serial, VesselType, TestDate, Register };
// Positions in kColumns. Action is 5, the column without text of its own, where kActions places
// the row buttons.
enum Column { Number, SerialColumn, TypeColumn, Holder, Expiry, Action };

// Static arrays, because expiryColour returns a pointer to one of them and the text has to outlive
// the call.
constexpr char kRed[] = "#DC2626";
constexpr char kGreen[] = "#059669";

// Empty text, or text in another layout, gives an invalid QDate rather than an error, so the
// callers test isValid() before they compare or count days.
QDate testDate(const Vessel& v)
{
    return QDate::fromString(v.next_hydro_test_date, QStringLiteral("yyyy-MM-dd"));
}

// A date that does not read is as good as an expired one: the row offers only the re-certification,
// which the store's dispatch demands too.
bool needsRecertification(const Vessel& v)
{
    const QDate due = testDate(v);
    // The comparison is strict: a test due today still passes today and fails from tomorrow.
    return !due.isValid() || due < Clock::today();
}

// Together with needsRecertification and returnable this splits the fleet without overlap: a
// vessel that needs a test gets only the re-certification, a tested one gets dispatch when its
// status is at_depot_full and return otherwise. A change to one condition has to keep the other
// two in step, or a row shows two buttons or none.
bool dispatchable(const Vessel& v)
{
    return !needsRecertification(v) && v.status == QLatin1String("at_depot_full");
}

// Every status other than at_depot_full counts as returnable, an empty or unfamiliar one included,
// so a tested vessel is never left without a button.
bool returnable(const Vessel& v)
{
    return !needsRecertification(v) && v.status != QLatin1String("at_depot_full");
}

// Tests in the same order as needsRecertification, so the wording agrees with the colour and with
// the button offered.
QString expiryText(const Vessel& v)
{
    const QDate due = testDate(v);
    // The raw text is kept in front of the mark so the user can see what was stored. With an empty
    // date, trimming removes the space that would otherwise lead the mark.
    if (!due.isValid())
        return (v.next_hydro_test_date + QStringLiteral(" [TEST DATE UNREADABLE]")).trimmed();
    if (due < Clock::today())
        return v.next_hydro_test_date + QStringLiteral(" [EXPIRED]");
    // Only dates from today onward get here, so the count is never negative: a test due today
    // reads (0d), one due in ten days (10d). The number is put into the suffix before the two are
    // joined, so the date text is not searched for place markers.
    return v.next_hydro_test_date + QStringLiteral(" (%1d)").arg(Clock::today().daysTo(due));
}

const char* expiryColour(const Vessel& v)
{
    return needsRecertification(v) ? kRed : kGreen;
}

// The fleet as the store caches it, shared rather than copied at each fill.
RecordList<Vessel> fleet(RegisterDialog& d)
{
    return RecordList<Vessel>(d.store().sharedSerializedCylinderFleet(d.tenant()));
}

// The one route to the store for custody and test changes. The holder argument means something
// different for each action: the customer's name for dispatch_customer, the certificate reference
// for recertify_hydro, and nothing for return_depot. The result is the store's own, with the
// reason for a refusal left in error.
bool move(RegisterDialog& d, const Vessel& v, const char* action, const QString& holder, QString* error)
{
    return d.store().dispatchOrReturnCylinderVessel(d.tenant(), v.id, QString::fromLatin1(action), holder, error);
}

// The certificate sheet is bound to last_hydro_cert_ref, so the reference typed there is already
// on the record when this runs and travels in the holder's place.
bool recertify(RegisterDialog& d, Vessel& v, QString* error)
{
    return move(d, v, "recertify_hydro", v.last_hydro_cert_ref, error);
}

bool giveBack(RegisterDialog& d, Vessel& v, QString* error)
{
    return move(d, v, "return_depot", QString(), error);
}

// The customer is asked first; a blank name is no name, and nothing is sent to the store.
void dispatch(RegisterDialog& d, const Vessel& v)
{
    // Tells a cancelled prompt from an accepted one.
    bool ok = false;
    const QString customer =
        QInputDialog::getText(&d, QStringLiteral("Dispatch Cylinder \u2014 ") + v.stamped_serial_number,
                              QStringLiteral("Customer / Hotel / Plant Name:"), QLineEdit::Normal, QString(), &ok)
            .trimmed();
    // The right is checked again: it may have changed while the prompt was open.
    if (!ok || customer.isEmpty() || !d.mayWrite())
        return;
    QString error;
    if (!move(d, v, "dispatch_customer", customer, &error)) {
        // The store's reason is shown when it gives one; the fallback keeps the toast from being
        // blank. The rows are left as they are, since a refused move gives nothing new to show.
        UiKit::showToast(&d, QStringLiteral("Dispatch Blocked"),
                         error.isEmpty() ? QStringLiteral("Nothing was changed.") : error, true);
        return;
    }
    // The custody holder and the buttons offered both depend on the stored record, so the rows are
    // read again after a successful move.
    d.refill();
}

// clang-format off
constexpr RegisterAction kRegister = industry::primaryAction("  Register Vessel");
// The five years stand only in the button's text. The move itself sends the action name and the
// certificate reference, with no number of years.
constexpr RegisterAction kRecertify{.text = "Re-Certify +5y", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kDispatch{.text = "Dispatch Client", .look = RegisterAction::Look::Primary};
constexpr RegisterAction kReturn{.text = "Return Depot", .look = RegisterAction::Look::TableAction};
// The type is bound as shown, so these labels are what a new record carries in vessel_type.
// Rewording one leaves vessels already stored under the old text.
constexpr RegisterChoice kTypes[] = {
    {"50kg Commercial LPG Cylinder"}, {"13kg Domestic LPG Cylinder"}, {"50L Stainless Beer Keg"},
    {"1000L Chemical IBC Tote"}};
// The date field's format has to stay the one testDate parses, because its text lands in
// next_hydro_test_date. If only one side changed, newly registered vessels would show as
// unreadable and could not be dispatched.
constexpr RegisterField kInputs[] = {
    {.text = "Stamped Serial # (e.g. K-LPG-50KG-9921)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .stretch = 2, .choices = kTypes},
    {.kind = FieldKind::Date, .startMonths = 60, .dateFormat = "yyyy-MM-dd"},
    {.kind = FieldKind::Action, .action = &kRegister}};
constexpr RecordBinding<Vessel> kBindings[] = {
    {Serial, &Vessel::stamped_serial_number}, {VesselType, &Vessel::vessel_type, RecordRead::Shown},
    {TestDate, &Vessel::next_hydro_test_date}};
constexpr RegisterField kCertificateFields[] = {{.kind = FieldKind::Text, .label = "Hydro-Test Certificate Ref"}};
constexpr RegisterSheet kCertificate{
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kCertificateFields}, .evidence = true};
// The 0 is the first field of the certificate sheet, not Serial of the main form; the sheet's
// fields are numbered on their own.
constexpr RecordBinding<Vessel> kCertificateBindings[] = {{0, &Vessel::last_hydro_cert_ref}};
// The expiry column takes its text and colour from functions because both depend on today's date,
// which the record does not hold. The last column has neither member nor text and is filled by the
// buttons.
constexpr RecordColumn<Vessel> kColumns[] = {
    {{"Fleet #"}, {.member = &Vessel::cylinder_code, .look = CellLook::Number}},
    {{"Stamped Serial"}, {.member = &Vessel::stamped_serial_number}},
    {{"Vessel Type", ColumnFit::Stretch}, {.member = &Vessel::vessel_type}},
    {{"Custody Holder"}, {.member = &Vessel::current_custody_holder}},
    {{"Hydro-Test Expiry"}, {.text = &expiryText, .look = CellLook::Status, .colourOf = &expiryColour}},
    {{"Fleet Action", ColumnFit::Painted}, {}}};
// Registering has no column and belongs to the form; the other three sit in the Action column and
// appear where their offered test holds. Dispatch is given as own, since it asks for the customer,
// reports a refusal and refills the rows itself, while re-certification and return name a store
// function and leave titles and fallback text to the table.
constexpr RecordAction<Vessel> kActions[] = {
    {.button = &kRegister, .saveWithError = &VaultDatabase::registerSerializedCylinderVessel,
     .refusedTitle = "Vessel Blocked", .doneTitle = {"Vessel Registered \u2014 %1", &Vessel::cylinder_code},
     .doneDetail = {"%1", &Vessel::stamped_serial_number}},
    {.button = &kRecertify, .column = Action, .offered = &needsRecertification, .keepRows = true,
     .sheet = &kCertificate, .sheetForm = kCertificateBindings, .store = &recertify, .refusedTitle = "Vessel Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Hydro-Test Re-Certified \u2014 %1", &Vessel::cylinder_code},
     .doneDetail = {"%1", &Vessel::stamped_serial_number}},
    {.button = &kDispatch, .column = Action, .offered = &dispatchable, .own = &dispatch},
    {.button = &kReturn, .column = Action, .offered = &returnable, .keepRows = true, .store = &giveBack,
     .refusedTitle = "Vessel Blocked", .fallback = "Nothing was changed."}};

// The rows come through fleet, which wraps the store's shared list, where the other two registers
// here name a VaultDatabase getter directly.
const industry::DialogSpec<Vessel> kSpec{.reg = {
    .frame = industry::cardFrame(
        {.title = "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)",
         // Opened wider than its minimum where the screen allows, so the vessel type keeps one line.
         .minimum = {1000, 640}, .open = {1180, 640},
         .headerText = "Stamped LPG Cylinders, Beer Kegs & IBC Totes \u2014 Custody Tracking & Hydrostatic Pressure Safety Gate",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8,
                  .placeholdersWhole = true},
         .rowHeight = 44,
         .family = &FamilyRegistry::serializedCylinderFleet}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .list = &fleet}};
// clang-format on

} // namespace cylinder_fleet

namespace runtime_meters {

using Log = EquipmentRuntimeMeterLog;
// Positions in kInputs. ServiceNow is the one value field missing from kBindings, because logHours
// reads it directly.
enum Field { Equipment, Previous, Current, Litres, ServiceNow, LogHours };
enum Column { Number, Asset, Delta, BurnRate, Service };

// The amount is repeated as text in the Service Now label, so a new cost needs both places
// changed.
constexpr double kServiceCost = 18000;
// Engine hours, handed to the store with each log as the distance between services.
constexpr double kServiceInterval = 250;
constexpr double kFirstService = 1250;

double delta(const Log& l)
{
    // A current reading below the previous one counts as no running time instead of a negative
    // one. The starting values 1000 and 1260 give 260 hours.
    return std::max(l.current_hour_meter - l.previous_hour_meter, 0.0);
}

bool overdue(const Log& l)
{
    // A due mark of zero or less means no service is scheduled and is never overdue. Reaching the
    // mark is enough: 1260 against 1250 is overdue, and so is exactly 1250.
    return l.next_service_due_hours > 0 && l.current_hour_meter >= l.next_service_due_hours;
}

QString fixed(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

// The tick decides both the cost carried and whether the store posts it and moves the next service.
bool logHours(RegisterDialog& d, Log& l, QString* error)
{
    // The tick is not part of the record, so it is looked up among the dialog's fields by its
    // position.
    const bool serviced = RecordSteps::value(&d.fields(), ServiceNow) != 0;
    // Each new log goes in with the first service mark, whatever the equipment; the store receives
    // the tick and the interval beside it.
    l.next_service_due_hours = kFirstService;
    l.maintenance_expense_amount = serviced ? kServiceCost : 0;
    return d.store().recordEquipmentRuntimeMeterLog(d.tenant(), l, serviced, kServiceInterval, nullptr, error);
}

// clang-format off
constexpr RegisterAction kLog = industry::primaryAction("  Log Hours");
constexpr RegisterField kInputs[] = {
    // Its long sample shows in part: whole, it would widen the card past a laptop's screen.
    {.text = "Equipment (e.g. 250kVA Cummins Generator / Borehole Pump #1)", .stretch = 2, .minimumWidth = 300,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Prev: ", .maximum = 999999, .start = 1000, .decimals = 1},
    {.kind = FieldKind::Number, .text = "Curr: ", .maximum = 999999, .start = 1260, .decimals = 1},
    {.kind = FieldKind::Number, .maximum = 999999, .start = 520, .decimals = 1, .suffix = " L"},
    {.kind = FieldKind::Check, .text = "Service Now (KES 18k)"},
    {.kind = FieldKind::Action, .action = &kLog}};
// The currency is bound to a source instead of an input position, so it takes no place in kInputs.
constexpr RecordBinding<Log> kBindings[] = {
    {Equipment, &Log::equipment_asset_name}, {Previous, &Log::previous_hour_meter},
    {Current, &Log::current_hour_meter}, {Litres, &Log::fuel_liters_consumed},
    {RecordSource::Currency, &Log::currency}};
constexpr RecordColumn<Log> kColumns[] = {
    {{"Log #"}, {.member = &Log::log_number, .look = CellLook::Number}},
    {{"Equipment Asset", ColumnFit::Stretch}, {.member = &Log::equipment_asset_name}},
    {{"Runtime Delta"}, {.text = [](const Log& l) {
         return QStringLiteral("+%1 hrs (at %2h)").arg(fixed(delta(l), 1), fixed(l.current_hour_meter, 1)); }}},
    {{"Burn Rate (L/hr)"}, {.text = [](const Log& l) {
         const double hours = delta(l);
         // The small threshold keeps an unmoved meter from dividing by zero; such a log shows 0.00
         // L/hr. With the starting values, 520 L over 260 hours shows 2.00 L/hr.
         return fixed(hours > 0.001 ? l.fuel_liters_consumed / hours : 0, 2) + QStringLiteral(" L/hr"); }}},
    {{"Service Status"}, {.text = [](const Log& l) {
         // Text and colour both ask overdue, so a red cell cannot carry a Next @ text.
         return overdue(l) ? QStringLiteral("OVERDUE SERVICE!")
                           : QStringLiteral("Next @ %1h").arg(moneyText(l.next_service_due_hours, {.decimals = 0})); },
     .look = CellLook::Status, .colourOf = [](const Log& l) { return overdue(l) ? "#DC2626" : "#059669"; }}}};
constexpr RecordAction<Log> kActions[] = {
    {.button = &kLog, .store = &logHours, .refusedTitle = "Meter Log Blocked",
     .doneTitle = {"Runtime Logged \u2014 %1", &Log::log_number}, .doneDetail = {"%1", &Log::equipment_asset_name}}};

const industry::DialogSpec<Log> kSpec{.reg = {
    .frame = industry::cardFrame(
        {.title = "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)",
         .minimum = {1000, 620},
         .headerText = "Engine Runtime Hours (hrs), Fuel Burn Rate (L/hr), 250h Service Alerts & Maintenance Posting",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8},
         .rowHeight = 42,
         .family = &FamilyRegistry::equipmentRuntimeMeterLogs}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getEquipmentRuntimeMeterLogs}};
// clang-format on

} // namespace runtime_meters

namespace weighbridge {

using Ticket = WeighbridgeTonnageTicket;
// Positions in kInputs, relied on by kBindings; Weigh is the button, which has no binding.
enum Field { Plate, Material, Gross, Tare, Rate, Weigh };
enum Column { Number, TipperMaterial, Weights, Billed, Receipt };

QString fixed(double value)
{
    return moneyText(value, {.decimals = 2, .grouped = false});
}

// clang-format off
constexpr RegisterAction kWeigh = industry::primaryAction("  Weigh && Dispatch");
constexpr RegisterChoice kMaterials[] = {
    {"20mm Crushed Ballast"}, {"Washed River Sand"}, {"Quarry Dust"}, {"Hardcore Aggregate"}};
// The weights start at 28.4 t and 10.4 t, a net of 18 t by plain subtraction. The button's text
// doubles its ampersand because Qt reads a single one as a keyboard mnemonic.
constexpr RegisterField kInputs[] = {
    {.text = "Tipper Plate # (e.g. KDG 719T)", .stretch = 1, .clearedAfterWrite = true},
    // Wide enough for the longest material, whatever the plate's sample takes.
    {.kind = FieldKind::Choice, .stretch = 2, .choices = kMaterials, .minimumWidth = 260},
    {.kind = FieldKind::Number, .text = "Gross: ", .minimum = 1, .maximum = 200, .start = 28.4, .suffix = " t"},
    {.kind = FieldKind::Number, .text = "Tare: ", .minimum = 0.5, .maximum = 100, .start = 10.4, .suffix = " t"},
    {.kind = FieldKind::Number, .text = "Rate/t: ", .minimum = 100, .maximum = 999999, .start = 1500, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kWeigh}};
constexpr RecordBinding<Ticket> kBindings[] = {
    {Plate, &Ticket::tipper_plate_number}, {Material, &Ticket::material_grade, RecordRead::Shown},
    {Gross, &Ticket::gross_weight_tonnes}, {Tare, &Ticket::tare_weight_tonnes}, {Rate, &Ticket::rate_per_tonne},
    {RecordSource::Currency, &Ticket::currency}};
constexpr RecordColumn<Ticket> kColumns[] = {
    {{"Ticket #"}, {.member = &Ticket::weigh_ticket_number, .look = CellLook::Number}},
    {{"Tipper & Material", ColumnFit::Stretch},
     {.member = &Ticket::tipper_plate_number, .joined = &Ticket::material_grade, .separator = " \u2014 "}},
    {{"Gross - Tare = Net (t)"}, {.text = [](const Ticket& t) {
         // The net comes from weighbridgeNetTonnes, the helper the billed column also uses, so the
         // weight shown and the amount rest on the same figure.
         return QStringLiteral("%1 - %2 = %3 t")
             .arg(fixed(t.gross_weight_tonnes), fixed(t.tare_weight_tonnes), fixed(weighbridgeNetTonnes(t))); }}},
    {{"Total Billed"}, {.text = [](const Ticket& t) {
         // Worked out from rate and net at display time rather than read from a stored total: 18 t
         // at 1500 shows 27000 in the ticket's currency.
         return industry::money(t.rate_per_tonne * weighbridgeNetTonnes(t), t.currency, 2); }}},
    {{"Receipt"}, {.text = &industry::documentCell<Ticket, &Ticket::invoice_or_receipt_number>}}};
// With posted set, the %1 of the detail is the number the post hands back, not a member of the
// ticket.
constexpr RecordAction<Ticket> kActions[] = {
    {.button = &kWeigh, .post = &industry::paidPost<&VaultDatabase::issueWeighbridgeTonnageTicket>,
     .refusedTitle = "Weighbridge Blocked", .doneTitle = {"Weighbridge Dispatched \u2014 %1", &Ticket::weigh_ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};

const industry::DialogSpec<Ticket> kSpec{.reg = {
    .frame = industry::cardFrame(
        {.title = "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)",
         .minimum = {1000, 620},
         .headerText = "Tipper Gross Weight (t) - Tare Weight (t) = Net Payload Tonnage & Instant Weighbridge Billing",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = kInputs, .left = 14, .right = 14, .spacing = 8,
                  .placeholdersWhole = true},
         .rowHeight = 42,
         .family = &FamilyRegistry::weighbridgeTonnageTickets}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getWeighbridgeTonnageTickets}};
// clang-format on

} // namespace weighbridge

// A const object at namespace scope is visible in this file only, while these references have
// external linkage, so they are how other files reach the specs. They bind to the objects and copy
// nothing.
const industry::DialogSpec<SerializedCylinderAssetRecord>& kCylinderFleetRegister = cylinder_fleet::kSpec;
const industry::DialogSpec<EquipmentRuntimeMeterLog>& kRuntimeMetersRegister = runtime_meters::kSpec;
const industry::DialogSpec<WeighbridgeTonnageTicket>& kWeighbridgeRegister = weighbridge::kSpec;

} // namespace zuvenika
