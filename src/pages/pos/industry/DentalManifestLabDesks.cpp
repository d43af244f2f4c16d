/*
 * Three desks bill dental work split between patient and insurer, clear tour manifests, and
 * register lab specimens whose reports are signed later. Typed values pass through the bindings
 * into a record, an optional prepare step adds what the form does not ask for, and the post hands
 * the record to the store. The small calculations at the top turn stored figures into the co-pay,
 * charter total and result cells. Only the lab desk has a second stage, in which a row's report is
 * released under the name then standing in the form.
 */
#include "pages/pos/industry/DentalManifestLabDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace {

// An amount as the register writes it after a document number: whole and grouped, no currency.
QString bareAmount(double amount)
{
    // For example, 10000 becomes "10,000", ready to stand in brackets after a receipt or claim
    // number.
    return moneyText(amount, {.decimals = 0});
}

// The three desks share the compact row at one opening size, over any store the page has.
constexpr RegisterFrame verifyBillFrame(const char* title, std::span<const RegisterField> fields,
                                        const FamilyDescriptor* family)
{
    // The opening size is fixed here, so the dental, manifest and lab desks change size together.
    return industry::compactFrame({.title = title, .open = {980, 600}, .form = {.fields = fields}, .family = family});
}

} // namespace

// What the patient pays once the insurer's part is taken off. At the form's starting figures,
// 28,000 less 18,000 leaves 10,000.
double dentalCopay(const DentalToothChartProcedure& p)
{
    // The inner limit treats a negative cover as none, so the patient is not charged more than the
    // gross fee. The outer one stops at zero when the cover exceeds the fee: a fee of 500 with a
    // cover of 800 gives 0, not -300.
    return std::max(p.gross_treatment_fee - std::max(p.insurer_approved_cover, 0.0), 0.0);
}

// Seats sold times the rate, plus one levy for the whole party. Six passengers at 14,500 make
// 87,000, and the levy of 18,000 brings the total to 105,000.
double safariCharterTotal(const SafariVesselTourManifest& m)
{
    // Each factor is held at zero or above by itself, since two negative numbers would otherwise
    // multiply into a positive charge. The levy is added outside the product, so it does not grow
    // with the number of passengers.
    return std::max(m.pax_booked_count, 0) * std::max(m.rate_per_pax, 0.0)
           + std::max(m.park_conservation_levy_total, 0.0);
}

// Joins the measured value, to one decimal, with the flag in square brackets. The flag is worked
// out from the record and not from the rounded text, so a value close to a limit may look equal to
// it in the cell and still be judged on its full precision.
QString labResultCell(const DiagnosticLabSpecimenOrder& s)
{
    // Both texts go in through a single arg call, which replaces the two marks at once and never
    // searches the inserted text for further marks.
    return QStringLiteral("%1 [%2]").arg(QString::number(s.measured_result_value, 'f', 1), labResultFlag(s));
}

namespace dental_desk {

using Procedure = DentalToothChartProcedure;
// Positions in kInputs, used by the bindings and, for Teeth and Treatment, by the starting texts
// of the register below.
enum Field { Patient, Teeth, Treatment, Gross, Cover };

// The co-pay receipted and the cover claimed; where the store issued only one, the other number is
// empty either side of the " / ".
bool bill(RegisterDialog& d, Procedure& p, QString* posted, QString* error)
{
    // One call can issue two documents, so each has its own slot and starts out empty.
    FinancialDocument receipt;
    FinancialDocument claim;
    // The insurer's label and the payment method are fixed for this desk, so neither is asked for
    // in the form. The split itself goes to the store as the gross fee and the cover inside the
    // record.
    const bool stored = d.store().recordDentalProcedureWithSplitCover(d.tenant(), p,
                                                                      QStringLiteral("SHIF / Corporate Dental"),
                                                                      QString::fromUtf8(industry::kMPesa), &receipt,
                                                                      &claim, error);
    *posted = receipt.doc_number + QStringLiteral(" / ") + claim.doc_number;
    // posted is filled even when the store refuses, and then holds at least the " / " between the
    // numbers, so success must be read from this result and not from that text.
    return stored;
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Bill Co-Pay && Claim");
// The gross fee must be at least 500, while the insurer's field states no minimum of its own. The
// tooth numbers and the treatment carry starting values; the patient's name has only a hint.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "FDI #16, #26", .minimumWidth = 120},
    {.kind = FieldKind::Text, .value = "Zirconia Crown + Root Canal", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Gross: ", .minimum = 500, .maximum = 1000000, .start = 28000},
    {.kind = FieldKind::Number, .text = "Insurer: ", .maximum = 1000000, .start = 18000},
    {.kind = FieldKind::Action, .action = &kBill}};
// Only the gross fee and the cover are stored from the form. The co-pay has no field, as it
// follows from the other two.
constexpr RecordBinding<Procedure> kBindings[] = {
    {Patient, &Procedure::patient_name}, {Teeth, &Procedure::fdi_tooth_numbers},
    {Treatment, &Procedure::clinical_procedure_and_lab}, {Gross, &Procedure::gross_treatment_fee},
    {Cover, &Procedure::insurer_approved_cover}, {RecordSource::Currency, &Procedure::currency}};
// The patient's and insurer's parts each show a document number with its amount, so one row gives
// the whole split.
constexpr RecordColumn<Procedure> kColumns[] = {
    {{"Procedure #"}, {.member = &Procedure::procedure_number}},
    {{"Patient & FDI Tooth Chart", ColumnFit::Stretch}, {.text = [](const Procedure& p) {
         // The three texts are set in one arg call, so a percent sign and digit typed into a
         // patient's name are not taken for a mark to fill.
         return QStringLiteral("%1 \u00B7 %2 (%3)").arg(p.patient_name, p.fdi_tooth_numbers,
                                                        p.clinical_procedure_and_lab); }}},
    {{"Gross Fee"}, {.text = [](const Procedure& p) { return industry::money(p.gross_treatment_fee, p.currency); }}},
    {{"Patient Co-Pay"}, {.text = [](const Procedure& p) {
         // The amount is worked out again by dentalCopay each time the cell is made, so it follows
         // the stored fee and cover: a fee of 28,000 with 18,000 covered shows 10,000 in the
         // brackets.
         return QStringLiteral("%1 (%2)").arg(p.patient_copay_receipt_doc, bareAmount(dentalCopay(p))); }}},
    {{"Insurer Claim"}, {.text = [](const Procedure& p) {
         // The claim's number comes first and then the approved cover as stored, for instance
         // 18,000 in brackets.
         return QStringLiteral("%1 (%2)").arg(p.insurer_claim_invoice_doc, bareAmount(p.insurer_approved_cover)); }}}};
// Uses its own bill() where the other desks use paidPost, because two document numbers have to be
// joined into the one posted text. The toast then shows that text as it is.
constexpr RecordAction<Procedure> kActions[] = {
    {.button = &kBill, .post = &bill, .refusedTitle = "Dental Billing Blocked",
     .doneTitle = {"Dental Split Billed \u2014 %1", &Procedure::procedure_number},
     .doneDetail = {.format = "%1", .posted = true}}};
// clang-format on

} // namespace dental_desk

namespace manifest_desk {

using Manifest = SafariVesselTourManifest;
// Positions in kInputs. The order differs from the columns, where the guest is shown before the
// vessel.
enum Field { Vessel, Guest, Seats, Passengers, Rate };

// Every departure carries the party's park levy of 18,000.
bool withLevy(RegisterDialog&, Manifest& m)
{
    // Set on the record before the post, because the form has no field for it and the charter
    // total reads it from there. It is one sum for the manifest: a single passenger at 14,500
    // comes to 32,500 with it.
    m.park_conservation_levy_total = 18000;
    return true;
}

// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear Manifest && Receipt");
// Seats and passengers are separate whole numbers with the same range of 1 to 200. The form does
// not compare them, so a party of 8 on 7 seats still reaches the store call.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "4x4 Land Cruiser KDK-440S", .stretch = 1},
    {.kind = FieldKind::Text, .text = "Lead Guest / Tour Group Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 7, .suffix = " cap"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 6, .suffix = " pax"},
    {.kind = FieldKind::Number, .text = "Rate/pax: ", .minimum = 100, .maximum = 1000000, .start = 14500},
    {.kind = FieldKind::Action, .action = &kClear}};
// The levy is absent from this table, as withLevy supplies it after the form has been read.
constexpr RecordBinding<Manifest> kBindings[] = {
    {Vessel, &Manifest::vessel_or_cruiser_name}, {Guest, &Manifest::lead_guest_or_group_name},
    {Seats, &Manifest::seat_capacity}, {Passengers, &Manifest::pax_booked_count}, {Rate, &Manifest::rate_per_pax},
    {RecordSource::Currency, &Manifest::currency}};
// The total is worked out from the stored rate, count and levy and not kept as a figure of its
// own.
constexpr RecordColumn<Manifest> kColumns[] = {
    {{"Manifest #"}, {.member = &Manifest::manifest_number}},
    {{"Vessel / Cruiser & Group", ColumnFit::Stretch},
     {.member = &Manifest::lead_guest_or_group_name, .joined = &Manifest::vessel_or_cruiser_name}},
    {{"Seats Booked"}, {.text = [](const Manifest& m) {
         // Booked seats come first, then the capacity: "6 / 7 seats". The two calls can safely be
         // chained because the first puts in digits only.
         return QStringLiteral("%1 / %2 seats").arg(m.pax_booked_count).arg(m.seat_capacity); }}},
    {{"Charter + Park Levy"}, {.text = [](const Manifest& m) {
         // Goes through safariCharterTotal, so the cell includes the levy: 105,000 for six
         // passengers at the starting rate.
         return industry::money(safariCharterTotal(m), m.currency); }}},
    {{"Receipt"}, {.text = [](const Manifest& m) { return QStringLiteral("\u2713 ") + m.receipt_doc_number; }}}};
// Without the prepare step the manifest would go to the store with whatever levy a new record
// holds.
constexpr RecordAction<Manifest> kActions[] = {
    {.button = &kClear, .prepare = &withLevy,
     .post = &industry::paidPost<&VaultDatabase::bookAndClearSafariVesselManifest>, .refusedTitle = "Manifest Blocked",
     .doneTitle = {"Manifest Cleared \u2014 %1", &Manifest::manifest_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace manifest_desk

namespace specimen_desk {

using Specimen = DiagnosticLabSpecimenOrder;
// Positions in kInputs. Signer is read by release() at the click and is the one input, apart from
// the button, without a binding.
enum Field { Patient, Panel, Result, Fee, Signer };
// Positions in kColumns; the release button is placed by Action, which must match the empty last
// column.
enum Column { Barcode, PatientPanel, ResultFlag, PanelFee, SignOff, Action };

// True only for the exact released status, so a specimen in any other state still shows as pending
// and keeps its release button.
bool released(const Specimen& s)
{
    return s.status == QLatin1String("released_signed");
}

// Every specimen is read against the glucose panel's range.
bool withRange(RegisterDialog&, Specimen& s)
{
    // Written before registration so that the stored specimen has limits to be judged by. They are
    // fixed and do not follow the panel's name, which the clerk can edit in the form.
    s.ref_range_min = 3.9;
    s.ref_range_max = 6.1;
    return true;
}

// The report goes out under the name typed at the click, with the result the specimen was
// registered with; an empty name is the store's to refuse.
bool release(RegisterDialog& d, Specimen& s, QString*, QString* error)
{
    // The result is passed back from the row, so what stands in the form's result field at that
    // moment, perhaps meant for the next patient, has no effect on this report. Only the signer is
    // taken from the form.
    return d.store().enterLabResultAndReleaseSignedReport(d.tenant(), s.id, s.measured_result_value,
                                                          d.fields().text(Signer), error);
}

// clang-format off
constexpr RegisterAction kRegister = industry::primaryAction("  Register && Receipt");
// Uses the table's own button look, where the studio and ward rows use the plain one.
constexpr RegisterAction kRelease{.text = "Sign && Release", .look = RegisterAction::Look::TableAction};
// The result gives a label and a range but no starting value, unlike the fee, which starts at
// 1,800. The signer's field is not marked to be emptied after a write, so one name can serve
// several releases.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "Fasting Blood Glucose (3.9\u20136.1 mmol/L)", .stretch = 1},
    {.kind = FieldKind::Measured, .label = "Result", .minimum = 0.1, .maximum = 10000},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 100, .maximum = 250000, .start = 1800},
    {.kind = FieldKind::Text, .text = "Signing pathologist and registration #", .name = "Signing Pathologist",
     .stretch = 1},
    {.kind = FieldKind::Action, .action = &kRegister}};
// The signer is left out, so registering a specimen does not store a signature; that happens only
// through the release.
constexpr RecordBinding<Specimen> kBindings[] = {
    {Patient, &Specimen::patient_name}, {Panel, &Specimen::analyte_panel_name},
    {Result, &Specimen::measured_result_value}, {Fee, &Specimen::panel_fee},
    {RecordSource::Currency, &Specimen::currency}};
// The result cell is a named function and not a lambda, unlike the cells around it, and the last
// column has no text because it is there for the button.
constexpr RecordColumn<Specimen> kColumns[] = {
    {{"Barcode #"}, {.member = &Specimen::specimen_barcode}},
    {{"Patient & Test Panel", ColumnFit::Stretch},
     {.member = &Specimen::patient_name, .joined = &Specimen::analyte_panel_name}},
    {{"Result & Flag"}, {.text = &labResultCell}},
    {{"Fee"}, {.text = [](const Specimen& s) { return industry::money(s.panel_fee, s.currency); }}},
    {{"Clinical Sign-Off"}, {.text = [](const Specimen& s) {
         // Shows who signed once the report is out, so the name can be checked without opening the
         // specimen.
         return released(s) ? QStringLiteral("\u2713 ") + s.pathologist_signed_by
                            : QStringLiteral("Pending Sign-Off"); }}},
    {{"Action"}, {}}};
// Registration bills the specimen after withRange has set its limits. The release is a separate,
// later action on the row, offered until the status changes, with doneText as the wording from
// then on.
constexpr RecordAction<Specimen> kActions[] = {
    {.button = &kRegister, .prepare = &withRange,
     .post = &industry::paidPost<&VaultDatabase::registerLabSpecimenAndReceipt>, .refusedTitle = "Specimen Blocked",
     .doneTitle = {"Specimen Logged \u2014 %1", &Specimen::specimen_barcode},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kRelease, .column = Action, .offered = [](const Specimen& s) { return !released(s); },
     .doneText = "\u2713 Released", .keepRows = true, .post = &release, .refusedTitle = "Release Blocked",
     .doneTitle = {"Lab Report Released"}, .doneDetail = {"Signed & Verified"}}};
// clang-format on

} // namespace specimen_desk

// startingTexts is given the positions of the two fields that carry a starting value. A text field
// that gains or loses such a value needs this list changed with it.
const RecordRegister<DentalToothChartProcedure> kDentalToothChartDesk{
    .frame = verifyBillFrame("Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)",
                             dental_desk::kInputs, &FamilyRegistry::dentalToothChartProcedures),
    .columns = dental_desk::kColumns,
    .form = dental_desk::kBindings,
    .actions = dental_desk::kActions,
    .records = &VaultDatabase::getDentalToothChartProcedures,
    .opens = &industry::storePresent,
    .prepare = &industry::startingTexts<true, dental_desk::Teeth, dental_desk::Treatment>};

// Only the vessel has a starting text here, so it is the only position listed.
const RecordRegister<SafariVesselTourManifest> kSafariVesselManifestsDesk{
    .frame = verifyBillFrame("Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)",
                             manifest_desk::kInputs, &FamilyRegistry::safariVesselTourManifests),
    .columns = manifest_desk::kColumns,
    .form = manifest_desk::kBindings,
    .actions = manifest_desk::kActions,
    .records = &VaultDatabase::getSafariVesselTourManifests,
    .opens = &industry::storePresent,
    .prepare = &industry::startingTexts<true, manifest_desk::Vessel>};

// Lists the panel's position alone, and passes false as the first argument where the dental and
// manifest desks pass true; keep that difference in mind when copying one register from another.
const RecordRegister<DiagnosticLabSpecimenOrder> kDiagnosticLabSpecimensDesk{
    .frame = verifyBillFrame("Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)",
                             specimen_desk::kInputs, &FamilyRegistry::labSpecimens),
    .columns = specimen_desk::kColumns,
    .form = specimen_desk::kBindings,
    .actions = specimen_desk::kActions,
    .records = &VaultDatabase::getDiagnosticLabSpecimens,
    .opens = &industry::storePresent,
    .prepare = &industry::startingTexts<false, specimen_desk::Panel>};

} // namespace zuvenika
