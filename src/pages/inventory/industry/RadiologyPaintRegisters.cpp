/*
 * Describes two registers: radiology scans billed with a split between patient and insurer, and
 * paint batches blended into stocked pails. The radiology table has two actions, one that bills a
 * new scan from the form and one in each pending row that releases its report with the sign-off
 * typed in the form. The paint table has a single action, which marks the safety sheet verified
 * and then stocks the batch. Small helpers reckon totals for the cells, while the store does the
 * writing.
 */
#include "pages/inventory/industry/RadiologyPaintRegisters.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>

#include <algorithm>

namespace zuvenika {

namespace {

// A stock change or a new bill shows on the inventory page at once, not at its next timed refresh.
void radiologyPaintRefreshInventory(QWidget* page)
{
    // A null page, or one that is not an InventoryPage, leaves the cast null and the refresh is
    // skipped.
    if (auto* inventory = qobject_cast<InventoryPage*>(page))
        inventory->refresh();
}

} // namespace

namespace radiology {

using Scan = DiagnosticRadiologyOrder;
// SignOff has a position but no entry in kBindings; the release reads it straight from the form.
enum Field { Patient, ScanFee, DyeFee, SignOff, Bill };
// These number the table's columns in the order of kColumns. Action is 4, the place where the
// release button is drawn, so a column added before it needs an enumerator here.
enum Column { Number, PatientModality, Split, ReportStatus, Action };

// The fees (each negative counting as 0) and the insurer's share, its cover held to 0..100, as
// the store splits the bill.
double scanTotal(const Scan& s)
{
    // With a scan fee of 24,000 and dye at 4,500 the total is 28,500. A dye fee of -300 would
    // leave 24,000, not reduce the scan.
    return std::max(s.scan_base_fee, 0.0) + std::max(s.contrast_media_consumable_fee, 0.0);
}

double insurerShare(const Scan& s)
{
    // At 80 % cover, a total of 28,500 gives the insurer 22,800. Cover stored as 130 counts as
    // 100, so the share cannot exceed the total.
    return std::clamp(s.insurer_coverage_percent, 0.0, 100.0) / 100 * scanTotal(s);
}

bool pending(const Scan& s)
{
    // Decides whether a row offers the release button; once this is false the row shows the
    // action's done text instead.
    return !s.report_released;
}

// The co-pay receipt's number, and the insurer's claim invoice after it where one was issued.
bool bill(RegisterDialog& d, Scan& s, QString* posted, QString* error)
{
    FinancialDocument receipt;
    FinancialDocument claim;
    // The store gets both documents to fill. The form has no payment choice, so M-Pesa is passed
    // as a fixed method.
    const bool stored = d.store().billRadiologyScanAndSplitClaim(d.tenant(), s, QString::fromUtf8(industry::kMPesa),
                                                                 &receipt, &claim, error);
    *posted = receipt.doc_number;
    // An empty number means no claim was issued, and the message then names the co-pay receipt
    // alone.
    if (!claim.doc_number.isEmpty())
        *posted += QStringLiteral(" \u00B7 Insurer ") + claim.doc_number;
    // The posted text is set before the outcome is looked at, so a caller must go by this result
    // and not by the text.
    return stored;
}

// The sign-off as the form holds it at the click, not as it was when the row was filled.
bool release(RegisterDialog& d, Scan& s, QString* error)
{
    // Only the row's id and the typed signature are passed on, so a blank box reaches the store as
    // it is and the store decides on the refusal.
    return d.store().releaseRadiologistSignedReport(d.tenant(), s.id, d.fields().text(SignOff), error);
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Bill Scan && Split Claim");
// In a Qt button text a doubled ampersand shows as one; a single one would mark the next character
// as a shortcut.
constexpr RegisterAction kRelease{.text = "Sign && Release", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Patient & Scan Modality (e.g. MRI Lumbar Spine w/ Contrast)", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Scan ", .minimum = 500, .maximum = 500000, .start = 24000},
    {.kind = FieldKind::Number, .text = "Dye ", .maximum = 100000, .start = 4500},
    // The release gate reads it: empty until the radiologist signs, the sample only its hint.
    {.text = "Dr. J. Doe \u00B7 KMPDC-R-2041", .stretch = 1},
    {.kind = FieldKind::Action, .action = &kBill}};
// The insurer's cover is neither bound nor asked for, so the split uses the percentage the record
// already holds.
constexpr RecordBinding<Scan> kBindings[] = {
    {Patient, &Scan::patient_and_modality}, {ScanFee, &Scan::scan_base_fee},
    {DyeFee, &Scan::contrast_media_consumable_fee}, {RecordSource::Currency, &Scan::currency}};
// The last column has no text source, because its cell belongs to the release action.
constexpr RecordColumn<Scan> kColumns[] = {
    {{"Order #"}, {.member = &Scan::scan_order_number}},
    {{"Patient & Imaging Modality", ColumnFit::Stretch}, {.member = &Scan::patient_and_modality}},
    {{"Co-Pay / Insurer"}, {.text = [](const Scan& s) {
         // The co-pay is what the insurer leaves over, so the two parts make up the total before
         // rounding: 28,500 less 22,800 is 5,700.
         const double insurer = insurerShare(s);
         return QStringLiteral("Co-Pay %1 %2 \u00B7 Ins %3").arg(s.currency,
             industry::fixed(std::max(scanTotal(s) - insurer, 0.0), 0), industry::fixed(insurer, 0)); }}},
    {{"Report Status"}, {.text = [](const Scan& s) {
         return s.report_released ? QStringLiteral("\u2713 ") + s.radiologist_sign_off_ref
                                  : QStringLiteral("Pending Radiologist"); }}},
    {{"Action"}, {}}};
// The release keeps the rows and leaves the inventory page alone, while billing asks for a
// refresh. Its message reads the sign-off box again after the store call, which works because that
// input is not cleared after a write.
constexpr RecordAction<Scan> kActions[] = {
    {.button = &kBill, .post = &bill, .refusedTitle = "Radiology Order Blocked",
     .doneTitle = {"Scan Billed \u2014 %1", &Scan::scan_order_number},
     .doneDetail = {.format = "Co-Pay %1", .posted = true}, .pageChanges = true},
    {.button = &kRelease, .column = Action, .offered = &pending, .doneText = "\u2713 Released",
     .keepRows = true, .store = &release, .refusedTitle = "Radiology Sign-Off Gate Blocked",
     .doneTitle = {"Radiology Report Released"},
     .doneDetail = {.make = [](const RegisterDialog& d, const Scan&) {
         return QStringLiteral("Signed by ") + d.fields().text(SignOff); }}}};

const industry::DialogSpec<Scan> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)",
        .open = {1060, 620}, .form = {.fields = kInputs}, .family = &FamilyRegistry::diagnosticRadiologyOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &VaultDatabase::sharedDiagnosticRadiologyOrders, .prepare = &industry::withoutStepButtons<ScanFee, DyeFee>},
    .refreshPage = &radiologyPaintRefreshInventory};
// clang-format on

} // namespace radiology

namespace paint {

using Batch = ChemicalPaintBlendingBatch;
enum Field { Formula, Blended, Flashpoint, Stock };

double netLitres(const Batch& b)
{
    // Wash loss is floored first, so a negative figure cannot add litres, and the result is
    // floored again for a loss larger than the blend. For 1,040 litres with 40 lost the net is
    // 1,000; with 1,100 lost it is 0.
    return std::max(b.total_blended_liters - std::max(b.tank_wash_shrinkage_liters, 0.0), 0.0);
}

// The press of the button is the verification of the safety data sheet.
bool verifySds(RegisterDialog&, Batch& b)
{
    // This changes the record in memory, and it must happen before stockPails hands that record to
    // the store.
    b.sds_safety_sheet_verified = true;
    return true;
}

bool stockPails(RegisterDialog& d, Batch& b, QString* error)
{
    // No document comes back from this call, so the action uses the store slot and builds its
    // message from the batch.
    return d.store().blendVerifySdsAndStockPaintBatch(d.tenant(), b, true, error);
}

// clang-format off
constexpr RegisterAction kStock = industry::primaryAction("  Verify SDS && Stock Pails");
// The formula is given as a value, so it is real text in the box that gets written if left
// unchanged, unlike the patient hint above.
constexpr RegisterField kInputs[] = {
    {.value = "Exterior Acrylic Silk \u00B7 Brilliant White", .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 20, .maximum = 500000, .start = 1040, .suffix = " L blend"},
    {.kind = FieldKind::Measured, .label = "Flashpoint", .maximum = 300, .suffix = " C FP"},
    {.kind = FieldKind::Action, .action = &kStock}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Formula, &Batch::product_shade_and_formula}, {Blended, &Batch::total_blended_liters},
    {Flashpoint, &Batch::flashpoint_celsius}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::batch_number}},
    {{"Shade & Formula", ColumnFit::Stretch}, {.member = &Batch::product_shade_and_formula}},
    {{"Net Liters"}, {.text = [](const Batch& b) { return industry::fixed(netLitres(b), 0) + QStringLiteral(" L"); }}},
    {{"Flashpoint SDS"}, {.text = [](const Batch& b) {
         return industry::measuredMark(b.flashpoint_celsius, 0, "C SDS", industry::passesGate(b)); }}},
    {{"20L Pails Stocked"}, {.text = [](const Batch& b) {
         // The success message calls the same helper, so the pails announced agree with the pails
         // listed.
         return industry::fixed(chemicalPaintPails(b), 0) + QStringLiteral(" pails"); }}}};
constexpr RecordAction<Batch> kActions[] = {
    {.button = &kStock, .prepare = &verifySds, .store = &stockPails, .refusedTitle = "Chemical SDS Blocked",
     .doneTitle = {"Paint Batch Stocked \u2014 %1", &Batch::batch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Batch& b) {
         return industry::fixed(chemicalPaintPails(b), 0) + QStringLiteral(" pails added"); }},
     .pageChanges = true}};

// Rows come through the records slot with a getter, where the radiology spec uses a shared list.
const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .title = "Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)",
        .open = {1020, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::chemicalPaintBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &VaultDatabase::getChemicalPaintBatches},
    .refreshPage = &radiologyPaintRefreshInventory};
// clang-format on

} // namespace paint

const industry::DialogSpec<DiagnosticRadiologyOrder>& kDiagnosticRadiologyRegister = radiology::kSpec;
const industry::DialogSpec<ChemicalPaintBlendingBatch>& kChemicalPaintRegister = paint::kSpec;

} // namespace zuvenika
