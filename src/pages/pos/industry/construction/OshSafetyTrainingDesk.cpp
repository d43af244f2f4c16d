#include "pages/pos/industry/construction/OshSafetyTrainingDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

#include <QComboBox>

namespace zuvenika {

namespace osh_desk {

using Cohort = OshSafetyTrainingCohort;
enum Field { Client, Course, Accreditation, Trainees, Fee, Assessment, Payment, Bill, Certify };

// The cohort's bill as typed: the two boxes' values as they stand, formatted only (it reads
// neither the store nor the table).
QString cohortBill(const RegisterDialog& d, const RegisterFormFields& f)
{
    const double trainees = f.value(Trainees);
    const double fee = f.value(Fee);
    return QStringLiteral("Calculated Total Cohort Bill: %1 %2  (%3 \u00D7 %1 %4)")
        .arg(d.currency(), moneyText(trainees * fee, {.decimals = 0}), QString::number(qint64(trainees)),
             moneyText(fee, {.decimals = 0}));
}

// Paid the way the clerk chose, as the list shows it.
bool certify(RegisterDialog& d, Cohort& c, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.face<ConstructionVault>().certifyCohortAndBillOshTraining(d.tenant(), c, true,
                                                                  d.fields().list(Payment)->currentText(), &receipt,
                                                                  error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kCertify{.text = "  Certify && Bill Cohort", .glyph = 0xF00C};
constexpr RegisterChoice kAssessment[] = {{"Practical Exam Passed \u2713"}, {"Failed Exam (Block Cert)"}};
constexpr RegisterChoice kPayments[] = {{"Bank Transfer"}, {"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterField kInputs[] = {
    {.text = "e.g. Pwani Ltd", .label = "Corporate Client *:", .column = 1,
     .clearedAfterWrite = true},
    {.text = "Course & Trainer Specification", .value = "First-Aid, Fire Marshal & Forklift Ops",
     .label = "Course / Scope *:", .column = 3},
    // The accreditation the gate reads: empty, the sample only its hint (set before the first fill).
    {.label = "NITA/DOSH Ref *:", .column = 5},
    {.kind = FieldKind::Number, .label = "Trainees Certified:", .row = 1, .column = 1, .minimum = 1,
     .maximum = 500, .start = 20, .decimals = 0, .suffix = " trainees"},
    {.kind = FieldKind::Money, .text = "", .label = "Fee Per Trainee:", .row = 1, .column = 3, .minimum = 100,
     .maximum = 500000, .start = 6500, .decimals = 0},
    {.kind = FieldKind::SignOff, .label = "Assessment:", .row = 1, .column = 5, .choices = kAssessment},
    // Beside the button it pays with, so the card's last column is as wide as one list.
    {.kind = FieldKind::Choice, .row = 2, .column = 4, .columnSpan = 2, .choices = kPayments, .caption = "Paid by"},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12.5px; font-weight: 800; color: #059669; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .action = &kCertify}};
constexpr int kWatched[] = {Trainees, Fee};
constexpr RecordSteps::Live kLive[] = {{Bill, kWatched, &cohortBill}};
constexpr int kStretch[] = {1, 1, 3, 1};
constexpr RecordBinding<Cohort> kBindings[] = {
    {Client, &Cohort::corporate_client_name}, {Course, &Cohort::course_and_trainer_spec},
    {Accreditation, &Cohort::nita_dosh_trainer_accred_ref}, {Trainees, &Cohort::trainees_certified_count},
    {Fee, &Cohort::fee_per_trainee}, {Assessment, &Cohort::practical_assessment_passed},
    {RecordSource::Currency, &Cohort::currency}};
constexpr RecordColumn<Cohort> kColumns[] = {
    {{"Cohort #"}, {.member = &Cohort::cohort_cert_number}},
    {{"Corporate Client & Course", ColumnFit::Stretch},
     {.member = &Cohort::corporate_client_name, .joined = &Cohort::course_and_trainer_spec}},
    {{"NITA/DOSH Accred"}, {.text = &industry::referenceCell<Cohort, &Cohort::nita_dosh_trainer_accred_ref,
                                                             &industry::passesGate>}},
    {{"Training Fee"}, {.text = &industry::amountCell<Cohort, industry::kOshTrainingPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cohort, &Cohort::receipt_doc_number>}}};
constexpr RecordAction<Cohort> kActions[] = {
    {.button = &kCertify, .post = &certify, .refusedTitle = "OSH Accreditation Gate Blocked",
     .doneTitle = {"OSH Cohort Certified \u2014 %1", &Cohort::cohort_cert_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace osh_desk

constinit const RecordRegister<OshSafetyTrainingCohort> kOshSafetyTrainingDesk{
    .frame = industry::cardFrame(
        {// Taller where the screen has the room, so that the register shows a few cohorts under the
         // banner and the card.
         .minimum = {1040, 600},
         .open = {1040, 700},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk",
         .captionText = "Certify corporate staff cohorts for statutory workplace safety, fire marshal, first-aid, or "
                        "forklift training and automatically bill the client.",
         .guideSteps = "Enter the client company, course title, NITA/DOSH trainer accreditation ref, trainees count, "
                       "and editable fee per trainee \u2192 click 'Certify & Bill Cohort' to issue a receipt & "
                       "ledger posting.",
         .badgeGlyph = 0xF0A3,
         .accent = "#4F46E5",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = osh_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = osh_desk::kStretch},
         .rowHeight = 46,
         .family = &FamilyRegistry::oshSafetyTrainingCohorts}),
    .columns = osh_desk::kColumns,
    .form = osh_desk::kBindings,
    .actions = osh_desk::kActions,
    .records = &ConstructionVault::getOshSafetyTrainingCohorts,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<osh_desk::Cohort, osh_desk::Accreditation, &industry::referenceSample>,
    .live = osh_desk::kLive};

ZUVENIKA_DESK_RUN(kOshSafetyTrainingDesk);

} // namespace zuvenika
