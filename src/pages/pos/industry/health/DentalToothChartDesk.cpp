/*
 * Splits a dental fee between patient and insurer in one posting and lists the procedures with
 * both documents. The form fills a record, bill() hands it to the vault with two empty documents,
 * and their numbers come back joined as one text for the closing message. The list works the
 * co-pay out again through dentalCopay, which the header also offers to other code.
 */
#include "pages/pos/industry/health/DentalToothChartDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/health/HealthVault.h"

#include <algorithm>

namespace zuvenika {

// The patient pays what the cover leaves. A fee of 28,000 with 18,000 approved gives 10,000.
double dentalCopay(const DentalToothChartProcedure& p)
{
    // The inner limit treats a negative cover as none, so it cannot raise the co-pay above the
    // fee; the outer one stops at zero when the cover exceeds the fee, as 30,000 against 28,000
    // does.
    return std::max(p.gross_treatment_fee - std::max(p.insurer_approved_cover, 0.0), 0.0);
}

namespace dental_desk {

using Procedure = DentalToothChartProcedure;
// Names only the five inputs that are bound. The payment fields and the button come after them in
// kInputs, so they do not disturb these positions.
enum Field { Patient, Teeth, Treatment, Gross, Cover };

// The co-pay receipted and the cover claimed; where the store issued only one, the other number is
// empty either side of the " / ".
bool bill(RegisterDialog& d, Procedure& p, QString* posted, QString* error)
{
    // Both start empty and are passed by address for the store to fill, which is why a document
    // that was not issued adds no number to the text below.
    FinancialDocument receipt;
    FinancialDocument claim;
    const bool stored = d.face<HealthVault>().recordDentalProcedureWithSplitCover(d.tenant(), p,
                                                                      QStringLiteral("SHIF / Corporate Dental"),
                                                                      industry::chosenMethod(d, industry::kMPesa), &receipt,
                                                                      &claim, error);
    *posted = receipt.doc_number + QStringLiteral(" / ") + claim.doc_number;
    // posted has been written by now whether or not the store succeeded, so a caller must go by
    // this result and not by the text.
    return stored;
}

// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Bill Co-Pay && Claim");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .value = "FDI #16, #26", .minimumWidth = 120},
    {.kind = FieldKind::Text, .value = "Zirconia Crown + Root Canal", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Gross: ", .minimum = 500, .maximum = 1000000, .start = 28000},
    {.kind = FieldKind::Number, .text = "Insurer: ", .maximum = 1000000, .start = 18000},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kBill}};
constexpr RecordBinding<Procedure> kBindings[] = {
    {Patient, &Procedure::patient_name}, {Teeth, &Procedure::fdi_tooth_numbers},
    {Treatment, &Procedure::clinical_procedure_and_lab}, {Gross, &Procedure::gross_treatment_fee},
    {Cover, &Procedure::insurer_approved_cover}, {RecordSource::Currency, &Procedure::currency}};
constexpr RecordColumn<Procedure> kColumns[] = {
    {{"Procedure #"}, {.member = &Procedure::procedure_number}},
    {{"Patient & FDI Tooth Chart", ColumnFit::Stretch}, {.text = [](const Procedure& p) {
         // The three values go in with a single arg call, so a percent sign followed by a digit
         // inside a typed name or treatment is not taken for a placeholder.
         return QStringLiteral("%1 \u00B7 %2 (%3)").arg(p.patient_name, p.fdi_tooth_numbers,
                                                        p.clinical_procedure_and_lab); }}},
    {{"Gross Fee"}, {.text = [](const Procedure& p) { return industry::money(p.gross_treatment_fee, p.currency); }}},
    {{"Patient Co-Pay"}, {.text = [](const Procedure& p) {
         return QStringLiteral("%1 (%2)").arg(p.patient_copay_receipt_doc, desk_kit::wholeFigure(dentalCopay(p))); }}},
    {{"Insurer Claim"}, {.text = [](const Procedure& p) {
         return QStringLiteral("%1 (%2)").arg(p.insurer_claim_invoice_doc, desk_kit::wholeFigure(p.insurer_approved_cover)); }}}};
// Of the two documents, receipt points at the patient's co-pay; the closing detail shows the
// joined pair that bill() wrote to posted.
constexpr RecordAction<Procedure> kActions[] = {
    {.button = &kBill, .post = &bill, .receipt = &Procedure::patient_copay_receipt_doc,
     .refusedTitle = "Dental Billing Blocked",
     .doneTitle = {"Dental Split Billed \u2014 %1", &Procedure::procedure_number},
     .doneDetail = {.format = "%1", .posted = true}}};
// clang-format on

} // namespace dental_desk

// prepare names Teeth and Treatment, the two fields that start with a ready-made value in kInputs.
constinit const RecordRegister<DentalToothChartProcedure> kDentalToothChartDesk{
    .frame = desk_kit::compactFrame({980, 600}, dental_desk::kInputs, &FamilyRegistry::dentalToothChartProcedures),
    .columns = dental_desk::kColumns,
    .form = dental_desk::kBindings,
    .actions = dental_desk::kActions,
    .records = &HealthVault::getDentalToothChartProcedures,
    .opens = &industry::storePresent,
    .prepare = &industry::startingTexts<dental_desk::Teeth, dental_desk::Treatment>};

ZUVENIKA_DESK_RUN(kDentalToothChartDesk);

} // namespace zuvenika
