#pragma once
// A register with row buttons on a family of its own, for the tests and benchmarks of the industry
// dialogs' row actions: scans booked from the form, each awaiting two steps from its own row. "Sign
// && Release" reads the form's sign-off input at the click and releases the scan (a released row
// shows "✓ Released" alone); "Verify && Dose" asks who verified it and the dose before it stores
// them. The action column is a cell of widgets or a painted one, as the test asks.

#include "core/AppConstants.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"
#include "store/common/OperationHelpers.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRecord.h"

namespace zuvenika::test {

// A scan awaiting its sign-off ("awaiting", then "released") and its verification.
#define ZUVENIKA_TEST_SCAN(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, scan_number) \
    F(Text, patient) \
    F(Text, signed_by) \
    F(Text, verified_by) \
    F(Number, dose) \
    F(Text, status, "awaiting") \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_RECORD_STRUCT(TestScan, testScanFromJson, testScanToJson, ZUVENIKA_TEST_SCAN);
ZUVENIKA_RECORD_DEFINE_AS(inline, TestScan, ZUVENIKA_TEST_SCAN);

namespace row_action_register {

inline const FamilyDescriptor kScans{.prefix = "test_row_scans_", .numberCodes = "SCN", .noun = "scans"};
inline const FamilySpec<TestScan> kScanSpec{
    .family = kScans,
    .initialStatus = "awaiting",
    .notFound = "Scan not found.",
    .require = {{.texts = {&TestScan::patient}, .message = "Enter the patient."}}};

// A patient of this name makes every row step fail without a word, as a store may.
inline constexpr char kSilentPatient[] = "Silent Refusal";

inline SharedRecords<TestScan> scans(VaultDatabase& db, const QString& tenant)
{
    return FamilyList<TestScan>::shared(db, kScanSpec, tenant);
}

inline bool book(VaultDatabase& db, const QString& tenant, TestScan& r, QString* error)
{
    return FamilyList<TestScan>::create(db, kScanSpec, tenant, r, error, {});
}

// Changes the stored scan with `step`, which may refuse (with its text, or none).
inline bool change(RegisterDialog& d, const TestScan& r, QString* error,
                   const std::function<bool(TestScan&, QString*)>& step)
{
    QString refusal;
    const bool stored = FamilyList<TestScan>::update(
        d.store(), kScanSpec, d.tenant(), r.id, nullptr, error,
        {.step = [&](FamilyList<TestScan>&, TestScan& s) { return step(s, &refusal); }});
    if (!stored && !refusal.isEmpty())
        *error = refusal;
    if (!stored && r.patient == QLatin1String(kSilentPatient))
        error->clear();
    return stored;
}

inline bool bookFrom(RegisterDialog& d, TestScan& r, QString* error)
{
    return book(d.store(), d.tenant(), r, error);
}

inline bool release(RegisterDialog& d, TestScan& r, QString* error)
{
    return change(d, r, error, [&r](TestScan& s, QString* refusal) {
        if (s.patient == QLatin1String(kSilentPatient))
            return false;
        if (r.signed_by.isEmpty())
            return failWith(refusal, QStringLiteral("Enter the sign-off reference; nothing was released."));
        s.signed_by = r.signed_by;
        s.status = QStringLiteral("released");
        return true;
    });
}

inline bool verify(RegisterDialog& d, TestScan& r, QString* error)
{
    return change(d, r, error, [&r](TestScan& s, QString*) {
        s.verified_by = r.verified_by;
        s.dose = r.dose;
        return s.patient != QLatin1String(kSilentPatient);
    });
}

enum Field { Patient, SignOff, Book };
enum Column { Number, PatientColumn, Verified, Action };

// clang-format off
inline constexpr RegisterAction kBook = industry::primaryAction("  Book Scan");
inline constexpr RegisterAction kSign{.text = "Sign && Release", .look = RegisterAction::Look::TableAction};
inline constexpr RegisterAction kVerify{.text = "Verify && Dose", .look = RegisterAction::Look::TableAction};
inline constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Sign-off reference", .stretch = 1},
    {.kind = FieldKind::Action, .action = &kBook}};
inline constexpr RegisterField kEvidenceFields[] = {
    {.kind = FieldKind::Text, .label = "Verified by:"},
    {.kind = FieldKind::Text, .label = "Dose (mGy):", .minimum = 0.1, .maximum = 50}};
inline constexpr RegisterSheet kEvidence{
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kEvidenceFields}, .evidence = true};
inline constexpr RecordBinding<TestScan> kBindings[] = {{Patient, &TestScan::patient},
                                                        {RecordSource::Currency, &TestScan::currency}};
inline constexpr RecordBinding<TestScan> kEvidenceBindings[] = {{0, &TestScan::verified_by}, {1, &TestScan::dose}};

inline constexpr RecordColumn<TestScan> columnsOf(ColumnFit actions)
{
    return {{"Action", actions}, {}, RecordSteps::Buttons::Packed};
}
inline constexpr RecordColumn<TestScan> kWidgetColumns[] = {
    {{"Scan #"}, {.member = &TestScan::scan_number, .look = CellLook::Number}},
    {{"Patient", ColumnFit::Stretch}, {.member = &TestScan::patient}},
    {{"Verified"}, {.member = &TestScan::verified_by, .empty = "\u2014"}},
    columnsOf(ColumnFit::Actions)};
inline constexpr RecordColumn<TestScan> kPaintedColumns[] = {
    kWidgetColumns[0], kWidgetColumns[1], kWidgetColumns[2], columnsOf(ColumnFit::Painted)};

inline bool awaiting(const TestScan& r) { return r.status != QLatin1String("released"); }
inline bool unverified(const TestScan& r) { return awaiting(r) && r.verified_by.isEmpty(); }
// The sign-off as the form holds it when the button is pressed, not when the row was made.
inline bool signOffNow(RegisterDialog& d, TestScan& r)
{
    r.signed_by = d.fields().text(SignOff);
    return true;
}

inline constexpr RecordAction<TestScan> kActions[] = {
    {.button = &kBook, .store = &bookFrom, .refusedTitle = "Scan Not Booked",
     .doneTitle = {"Scan Booked \u2014 %1", &TestScan::scan_number}},
    {.button = &kSign, .column = Action, .offered = &awaiting, .doneText = "\u2713 Released",
     .keepRows = true, .prepare = &signOffNow, .store = &release, .refusedTitle = "Scan Sign-Off Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Scan Released \u2014 %1", &TestScan::scan_number},
     .doneDetail = {"Signed by %1", &TestScan::signed_by}},
    {.button = &kVerify, .column = Action, .offered = &unverified, .keepRows = true,
     .sheet = &kEvidence, .sheetForm = kEvidenceBindings, .store = &verify, .refusedTitle = "Scan Sign-Off Blocked",
     .fallback = "Nothing was changed.", .doneTitle = {"Scan Verified \u2014 %1", &TestScan::scan_number},
     .doneDetail = {"Verified by %1", &TestScan::verified_by}}};
// clang-format on

inline constexpr char kTitle[] = "Scan Sign-Off Register (TST-SCN)";

inline industry::DialogSpec<TestScan> spec(bool painted)
{
    return {.reg = {.frame = industry::compactFrame({.title = kTitle, .open = {1040, 600}, .form = {.fields = kInputs},
                                                    .family = &kScans}),
                    .columns = painted ? std::span<const RecordColumn<TestScan>>(kPaintedColumns)
                                       : std::span<const RecordColumn<TestScan>>(kWidgetColumns),
                    .form = kBindings,
                    .actions = kActions,
                    .list = [](RegisterDialog& d) { return RecordList<TestScan>(scans(d.store(), d.tenant())); }}};
}

} // namespace row_action_register

} // namespace zuvenika::test
