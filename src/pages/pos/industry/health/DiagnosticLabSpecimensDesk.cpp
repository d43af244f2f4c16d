/*
 * Registers lab specimens against a receipted fee and later releases each report under a signing
 * name. Registration goes from the form through kBindings, withRange and the vault; release starts
 * from a button in a row and uses that row's record together with the name then in the form. The
 * status on the record decides whether a row shows as pending or released, and whether it still
 * offers the button.
 */
#include "pages/pos/industry/health/DiagnosticLabSpecimensDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

QString labResultCell(const DiagnosticLabSpecimenOrder& s)
{
    return QStringLiteral("%1 [%2]").arg(QString::number(s.measured_result_value, 'f', 1), labResultFlag(s));
}

namespace specimen_desk {

using Specimen = DiagnosticLabSpecimenOrder;
// Matches kInputs entry by entry. Signer, at 4, is read directly by release() and has no binding,
// so registering a specimen does not copy the name into the record.
enum Field { Patient, Panel, Result, Fee, Signer, Room, Mode, Register };
// Matches the order of kColumns. Action places the release button, so a column added before it
// must be added here as well.
enum Column { Barcode, PatientPanel, ResultFlag, PanelFee, SignOff, Action };

// Any status other than the released one counts as pending. The sign-off cell and the release
// button both ask this function, so they cannot disagree about a row.
bool released(const Specimen& s)
{
    return s.status == QLatin1String(kDiagnosticLabSpecimenOrderReleasedSigned);
}

// Every specimen is read against the glucose panel's range.
bool withRange(RegisterDialog&, Specimen& s)
{
    // The bounds are set here because the form has no inputs for them; registration then posts a
    // record that already carries them. The step returns true in every case, so it never stops a
    // registration.
    s.ref_range_min = 3.9;
    s.ref_range_max = 6.1;
    return true;
}

// The report goes out under the name typed at the click, with the result the specimen was
// registered with; an empty name is the store's to refuse.
bool release(RegisterDialog& d, Specimen& s, QString*, QString* error)
{
    return d.face<HealthVault>().enterLabResultAndReleaseSignedReport(d.tenant(), s.id, s.measured_result_value,
                                                          d.fields().text(Signer), error);
}

// clang-format off
constexpr RegisterAction kRegister = industry::primaryAction("  Register && Receipt");
// In a Qt button label a doubled ampersand shows as one; a single one would mark a keyboard
// shortcut instead.
constexpr RegisterAction kRelease{.text = "Sign && Release", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Fasting Blood Glucose (3.9\u20136.1 mmol/L)", .stretch = 1},
    {.kind = FieldKind::Measured, .label = "Result", .minimum = 0.1, .maximum = 10000},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 100, .maximum = 250000, .start = 1800},
    {.kind = FieldKind::Text, .text = "Signing pathologist and registration #", .name = "Signing Pathologist",
     .stretch = 1},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kRegister}};
constexpr RecordBinding<Specimen> kBindings[] = {
    {Patient, &Specimen::patient_name}, {Panel, &Specimen::analyte_panel_name},
    {Result, &Specimen::measured_result_value}, {Fee, &Specimen::panel_fee},
    {RecordSource::Currency, &Specimen::currency}};
constexpr RecordColumn<Specimen> kColumns[] = {
    {{"Barcode #"}, {.member = &Specimen::specimen_barcode}},
    {{"Patient & Test Panel", ColumnFit::Stretch},
     {.member = &Specimen::patient_name, .joined = &Specimen::analyte_panel_name}},
    {{"Result & Flag"}, {.text = &labResultCell}},
    {{"Fee"}, {.text = [](const Specimen& s) { return industry::money(s.panel_fee, s.currency); }}},
    {{"Clinical Sign-Off"}, {.text = [](const Specimen& s) {
         return released(s) ? QStringLiteral("\u2713 ") + s.pathologist_signed_by
                            : QStringLiteral("Pending Sign-Off"); }}},
    {{"Action"}, {}}};
// The first action belongs to the form and posts a new record. The second names a column, so it
// appears in the rows: offered while the report is unreleased, and replaced by its done text
// afterwards.
constexpr RecordAction<Specimen> kActions[] = {
    {.button = &kRegister, .prepare = &withRange,
     .post = &industry::paidPost<&HealthVault::registerLabSpecimenAndReceipt>, .refusedTitle = "Specimen Blocked",
     .doneTitle = {"Specimen Logged \u2014 %1", &Specimen::specimen_barcode},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kRelease, .column = Action, .offered = [](const Specimen& s) { return !released(s); },
     .doneText = "\u2713 Released", .keepRows = true, .post = &release, .refusedTitle = "Release Blocked",
     .doneTitle = {"Lab Report Released"}, .doneDetail = {"Signed & Verified"}}};
// clang-format on

} // namespace specimen_desk

constinit const RecordRegister<DiagnosticLabSpecimenOrder> kDiagnosticLabSpecimensDesk{
    .frame = desk_kit::compactFrame({980, 600}, specimen_desk::kInputs, &FamilyRegistry::labSpecimens),
    .columns = specimen_desk::kColumns,
    .form = specimen_desk::kBindings,
    .actions = specimen_desk::kActions,
    .records = &HealthVault::getDiagnosticLabSpecimens,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kDiagnosticLabSpecimensDesk);

} // namespace zuvenika
