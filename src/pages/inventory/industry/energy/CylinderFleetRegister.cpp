/*
 * Runs the register of serialized vessels: new ones are entered through the form, and each row
 * offers the one custody step its state allows. The test date is judged first and the status
 * second, which yields re-certification, dispatch or return. All three steps reach EnergyVault
 * through move, told apart by an action word. Dispatch handles its own prompt, messages and
 * refill, while the other two leave these to the shared register code. Rows come from the store's
 * shared fleet list.
 */
#include "pages/inventory/industry/energy/CylinderFleetRegister.h"

#include "core/Clock.h"
#include "pages/industry/RegisterRun.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "ui/UiKit.h"

#include <QDate>
#include <QInputDialog>

namespace zuvenika {

namespace cylinder_fleet {

using Vessel = SerializedCylinderAssetRecord;
enum Field { Serial, VesselType, TestDate, Register };
// Positions in kColumns from 0. Action ties the three row buttons to the last column, so a column
// added before it must be named here too.
enum Column { Number, SerialColumn, TypeColumn, Holder, Expiry, Action };

constexpr char kRed[] = "#DC2626";
constexpr char kGreen[] = "#059669";

QDate testDate(const Vessel& v)
{
    // The pattern has to match the dateFormat of the form's date input. A text in another form, or
    // an empty one, gives an invalid date, which the callers treat as expired.
    return QDate::fromString(v.next_hydro_test_date, QStringLiteral("yyyy-MM-dd"));
}

// A date that does not read is as good as an expired one: the row offers only the re-certification,
// which the store's dispatch demands too.
bool needsRecertification(const Vessel& v)
{
    const QDate due = testDate(v);
    // The comparison is strict, so a vessel due today still counts as in test and one due
    // yesterday does not.
    return !due.isValid() || due < Clock::today();
}

bool dispatchable(const Vessel& v)
{
    // With needsRecertification and returnable this splits the fleet: for a given day and status
    // exactly one of the three holds, so a row has one button.
    return !needsRecertification(v) && v.status == QLatin1String(kSerializedCylinderAssetRecordAtDepotFull);
}

bool returnable(const Vessel& v)
{
    // Any status other than full at the depot counts as out, including an empty or unfamiliar one.
    return !needsRecertification(v) && v.status != QLatin1String(kSerializedCylinderAssetRecordAtDepotFull);
}

QString expiryText(const Vessel& v)
{
    const QDate due = testDate(v);
    // Trimming matters for an empty date, where the added text would otherwise start with a space.
    if (!due.isValid())
        return (v.next_hydro_test_date + QStringLiteral(" [TEST DATE UNREADABLE]")).trimmed();
    if (due < Clock::today())
        return v.next_hydro_test_date + QStringLiteral(" [EXPIRED]");
    // Today or later reaches this line, so the count is never negative: due today ends in (0d),
    // due in thirty days in (30d).
    return v.next_hydro_test_date + QStringLiteral(" (%1d)").arg(Clock::today().daysTo(due));
}

const char* expiryColour(const Vessel& v)
{
    // Uses the same test as the buttons, so a red date goes with the re-certify button.
    return needsRecertification(v) ? kRed : kGreen;
}

// The fleet as the store caches it, shared rather than copied at each fill.
RecordList<Vessel> fleet(RegisterDialog& d)
{
    return RecordList<Vessel>(d.face<EnergyVault>().sharedSerializedCylinderFleet(d.tenant()));
}

bool move(RegisterDialog& d, const Vessel& v, const char* action, const QString& holder, QString* error)
{
    // The holder argument changes meaning with the action: the customer for a dispatch, the
    // certificate reference for a re-certification, nothing for a return. The action words are
    // matched by the store, so they must not be reworded here alone.
    return d.face<EnergyVault>().dispatchOrReturnCylinderVessel(d.tenant(), v.id, QString::fromLatin1(action), holder, error);
}

bool recertify(RegisterDialog& d, Vessel& v, QString* error)
{
    // The reference was typed into the certificate sheet and bound to the vessel by
    // kCertificateBindings. No new due date is passed; setting it is left to the store.
    return move(d, v, "recertify_hydro", v.last_hydro_cert_ref, error);
}

bool giveBack(RegisterDialog& d, Vessel& v, QString* error)
{
    return move(d, v, "return_depot", QString(), error);
}

// The customer is asked first; a blank name is no name, and nothing is sent to the store.
void dispatch(RegisterDialog& d, const Vessel& v)
{
    // Tells a confirmed prompt from a cancelled one.
    bool ok = false;
    const QString customer =
        QInputDialog::getText(&d, QStringLiteral("Dispatch Cylinder \u2014 ") + v.stamped_serial_number,
                              QStringLiteral("Customer / Hotel / Plant Name:"), QLineEdit::Normal, QString(), &ok)
            .trimmed();
    // The right is checked again: it may have changed while the prompt was open.
    if (!ok || customer.isEmpty() || !d.mayWrite())
        return;
    QString error;
    // A false return is the failure signal; the error text may still be empty, hence the fallback
    // wording below.
    if (!move(d, v, "dispatch_customer", customer, &error)) {
        UiKit::showToast(&d, QStringLiteral("Dispatch Blocked"),
                         error.isEmpty() ? QStringLiteral("Nothing was changed.") : error, true);
        return;
    }
    // Reached on success only. The row's holder and status have changed, and with them the button
    // it should offer.
    d.refill();
}

// clang-format off
constexpr RegisterAction kRegister = industry::primaryAction("  Register Vessel");
constexpr RegisterAction kRecertify{.text = "Re-Certify +5y", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kDispatch{.text = "Dispatch Client", .look = RegisterAction::Look::Primary};
constexpr RegisterAction kReturn{.text = "Return Depot", .look = RegisterAction::Look::TableAction};
constexpr RegisterChoice kTypes[] = {
    {"50kg Commercial LPG Cylinder"}, {"13kg Domestic LPG Cylinder"}, {"50L Stainless Beer Keg"},
    {"1000L Chemical IBC Tote"}};
// The due date starts 60 months ahead, the same five years the re-certify button promises.
constexpr RegisterField kInputs[] = {
    {.text = "Stamped Serial # (e.g. K-LPG-50KG-9921)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .stretch = 2, .choices = kTypes, .minimumContents = 12, .caption = "Cylinder Type"},
    {.kind = FieldKind::Date, .startMonths = 60, .dateFormat = "yyyy-MM-dd", .caption = "Next Test Due"},
    {.kind = FieldKind::Action, .action = &kRegister}};
constexpr RecordBinding<Vessel> kBindings[] = {
    {Serial, &Vessel::stamped_serial_number}, {VesselType, &Vessel::vessel_type, RecordRead::Shown},
    {TestDate, &Vessel::next_hydro_test_date}};
constexpr RegisterField kCertificateFields[] = {{.kind = FieldKind::Text, .label = "Hydro-Test Certificate Ref"}};
constexpr RegisterSheet kCertificate{
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kCertificateFields}, .evidence = true};
// Position 0 here is the sheet's single field, not the serial number of the main form.
constexpr RecordBinding<Vessel> kCertificateBindings[] = {{0, &Vessel::last_hydro_cert_ref}};
constexpr RecordColumn<Vessel> kColumns[] = {
    {{"Fleet #"}, {.member = &Vessel::cylinder_code, .look = CellLook::Number}},
    {{"Stamped Serial"}, {.member = &Vessel::stamped_serial_number}},
    {{"Vessel Type", ColumnFit::Stretch}, {.member = &Vessel::vessel_type}},
    {{"Custody Holder"}, {.member = &Vessel::current_custody_holder}},
    {{"Hydro-Test Expiry"}, {.text = &expiryText, .look = CellLook::Status, .colourOf = &expiryColour}},
    {{"Fleet Action", ColumnFit::Painted}, {}}};
// The first action belongs to the form; the others sit in the Action column and appear where their
// offered test holds. Dispatch gives only an own handler, so its titles and fallback text live in
// that function.
constexpr RecordAction<Vessel> kActions[] = {
    {.button = &kRegister, .saveWithError = &EnergyVault::registerSerializedCylinderVessel,
     .refusedTitle = "Vessel Blocked", .doneTitle = {"Vessel Registered \u2014 %1", &Vessel::cylinder_code},
     .doneDetail = {"%1", &Vessel::stamped_serial_number}},
    {.button = &kRecertify, .column = Action, .offered = &needsRecertification, .keepRows = true,
     .sheet = &kCertificate, .sheetForm = kCertificateBindings, .store = &recertify, .refusedTitle = "Vessel Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Hydro-Test Re-Certified \u2014 %1", &Vessel::cylinder_code},
     .doneDetail = {"%1", &Vessel::stamped_serial_number}},
    {.button = &kDispatch, .column = Action, .offered = &dispatchable, .own = &dispatch},
    {.button = &kReturn, .column = Action, .offered = &returnable, .keepRows = true, .store = &giveBack,
     .refusedTitle = "Vessel Blocked", .fallback = "Nothing was changed."}};

constinit const industry::DialogSpec<Vessel> kSpec{.reg = {
    .frame = industry::cardFrame(
        {// Opened wider than its minimum where the screen allows, so the vessel type keeps one line.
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

const industry::DialogSpec<SerializedCylinderAssetRecord>& kCylinderFleetRegister = cylinder_fleet::kSpec;

ZUVENIKA_REGISTER_RUN(kCylinderFleetRegister);

} // namespace zuvenika
