/*
 * Describes the dialog that bills a scan, splits the bill between patient and insurer, and later
 * releases the report. Billing is the form's own button and makes a new order; releasing is a
 * button in that order's row, offered until the report is out. Both go through the health vault,
 * which writes the documents and applies the sign-off gate. The fee helpers here only work out
 * what the table shows.
 */
#include "pages/inventory/industry/health/DiagnosticRadiologyRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/inventory/industry/InventoryRegisterKit.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>

namespace zuvenika {

namespace radiology {

using Scan = DiagnosticRadiologyOrder;
// Positions in kInputs: the two shared payment inputs are Room and Mode, and Bill is the button at
// 6. SignOff is read by number at release, so a shifted input would send another field's text as
// the signature.
enum Field { Patient, ScanFee, DyeFee, SignOff, Room, Mode, Bill };
// Positions in kColumns. Action must stay the number of the last, empty column, as the release
// button is placed by it.
enum Column { Number, PatientModality, Split, ReportStatus, Action };

// The fees (each negative counting as 0) and the insurer's share, its cover held to 0..100, as
// the store splits the bill.
double scanTotal(const Scan& s)
{
    return std::max(s.scan_base_fee, 0.0) + std::max(s.contrast_media_consumable_fee, 0.0);
}

double insurerShare(const Scan& s)
{
    // With fees of 24000 and 4500 and a cover of 80, the share is 0.8 x 28500 = 22800, which
    // leaves a co-pay of 5700. A cover of 120 is held to 100, so the insurer takes all 28500 and
    // the co-pay is 0.
    return std::clamp(s.insurer_coverage_percent, 0.0, 100.0) / 100 * scanTotal(s);
}

bool pending(const Scan& s)
{
    return !s.report_released;
}

// The co-pay receipt's number, and the insurer's claim invoice after it where one was issued.
bool bill(RegisterDialog& d, Scan& s, QString* posted, QString* error)
{
    FinancialDocument receipt;
    FinancialDocument claim;
    const bool stored = d.face<HealthVault>().billRadiologyScanAndSplitClaim(d.tenant(), s, industry::chosenMethod(d, industry::kMPesa),
                                                                 &receipt, &claim, error);
    *posted = receipt.doc_number;
    // An empty claim number means no claim to name, so the text ends with the receipt's number.
    if (!claim.doc_number.isEmpty())
        *posted += QStringLiteral(" \u00B7 Insurer ") + claim.doc_number;
    return stored;
}

// The sign-off as the form holds it at the click, not as it was when the row was filled.
bool release(RegisterDialog& d, Scan& s, QString* error)
{
    return d.face<HealthVault>().releaseRadiologistSignedReport(d.tenant(), s.id, d.fields().text(SignOff), error);
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Bill Scan && Split Claim");
constexpr RegisterAction kRelease{.text = "Sign && Release", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Patient & Scan Modality (e.g. MRI Lumbar Spine w/ Contrast)", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Scan ", .minimum = 500, .maximum = 500000, .start = 24000},
    {.kind = FieldKind::Number, .text = "Dye ", .maximum = 100000, .start = 4500},
    // The release gate reads it: empty until the radiologist signs, the sample only its hint.
    {.text = "Dr. J. Doe \u00B7 KMPDC-R-2041", .stretch = 1},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
// The sign-off has no binding, so billing does not copy it from the form into the order; release
// reads the input directly.
constexpr RecordBinding<Scan> kBindings[] = {
    {Patient, &Scan::patient_and_modality}, {ScanFee, &Scan::scan_base_fee},
    {DyeFee, &Scan::contrast_media_consumable_fee}, {RecordSource::Currency, &Scan::currency}};
constexpr RecordColumn<Scan> kColumns[] = {
    {{"Order #"}, {.member = &Scan::scan_order_number}},
    {{"Patient & Imaging Modality", ColumnFit::Stretch}, {.member = &Scan::patient_and_modality}},
    {{"Co-Pay / Insurer"}, {.text = [](const Scan& s) {
         const double insurer = insurerShare(s);
         // One arg call with all three values fills the markers in a single pass, so a percent
         // sign inside a value is not taken for a marker.
         return QStringLiteral("Co-Pay %1 %2 \u00B7 Ins %3").arg(s.currency,
             industry::fixed(std::max(scanTotal(s) - insurer, 0.0), 0), industry::fixed(insurer, 0)); }}},
    {{"Report Status"}, {.text = [](const Scan& s) {
         return s.report_released ? QStringLiteral("\u2713 ") + s.radiologist_sign_off_ref
                                  : QStringLiteral("Pending Radiologist"); }}},
    {{"Action"}, {}}};
constexpr RecordAction<Scan> kActions[] = {
    {.button = &kBill, .post = &bill, .refusedTitle = "Radiology Order Blocked",
     .doneTitle = {"Scan Billed \u2014 %1", &Scan::scan_order_number},
     .doneDetail = {.format = "Co-Pay %1", .posted = true}, .pageChanges = true},
    {.button = &kRelease, .column = Action, .offered = &pending, .doneText = "\u2713 Released",
     .keepRows = true, .store = &release, .refusedTitle = "Radiology Sign-Off Gate Blocked",
     .doneTitle = {"Radiology Report Released"},
     .doneDetail = {.make = [](const RegisterDialog& d, const Scan&) {
         // Read from the input again, since the record passed in is not used here. The sign-off
         // input is not marked to be cleared after a write, unlike the patient's.
         return QStringLiteral("Signed by ") + d.fields().text(SignOff); }}}};

constinit const industry::DialogSpec<Scan> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1060, 620}, .form = {.fields = kInputs}, .family = &FamilyRegistry::diagnosticRadiologyOrders}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedDiagnosticRadiologyOrders, .prepare = &industry::withoutStepButtons<ScanFee, DyeFee>},
    .refreshPage = &inventory_register::refreshInventoryPage};
// clang-format on

} // namespace radiology

const industry::DialogSpec<DiagnosticRadiologyOrder>& kDiagnosticRadiologyRegister = radiology::kSpec;

ZUVENIKA_REGISTER_RUN(kDiagnosticRadiologyRegister);

} // namespace zuvenika
