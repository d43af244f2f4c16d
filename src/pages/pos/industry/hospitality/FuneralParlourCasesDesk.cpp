/*
 * Builds the funeral parlour register from constant tables: input fields, their bindings to the
 * record, columns, prompts and row actions, gathered into one RecordRegister at the end. Admission
 * hands the bound record to HospitalityVault, while contributions and releases share
 * recordFuneralContributionOrRelease, told apart by its boolean argument.
 * funeralOutstandingBalance feeds the contribution button, its amount prompt and the balance cell,
 * so the three agree on what is due. The handlers keep no state of their own and take the tenant
 * and the store from the dialog they are given.
 */
#include "pages/pos/industry/hospitality/FuneralParlourCasesDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/ledger/JournalEntry.h"

namespace zuvenika {

namespace funeral_desk {

using Case = FuneralParlourCaseRecord;
// These follow the order of kInputs, and kBindings ties inputs to record members through them, so
// an input inserted or moved there needs the same change here.
enum Field { Deceased, Kin, Days, Package, Admit };
// Positions in kColumns. The row actions name Action to place their buttons, so it must stay the
// index of the last column, 5.
enum Column { Number, DeceasedKin, Total, Paid, Balance, Action };

bool inParlour(const Case& c)
{
    return c.status == QLatin1String(kFuneralParlourCaseRecordInParlour);
}

// A contribution is asked for only while something is owed, and never more than that.
bool owing(const Case& c)
{
    // The margin keeps tiny leftovers of double arithmetic from counting as debt: 0.004 is
    // settled, 250 is still owed. The balance cell tests the same limit, so a case reading CLEARED
    // offers no contribution.
    return inParlour(c) && funeralOutstandingBalance(c) > 0.01;
}

// The contribution is taken the way asked after its amount.
bool contribute(RegisterDialog& d, Case& c, std::span<const RecordSteps::Answer> given, QString* posted,
                QString* error)
{
    FinancialDocument receipt;
    // The answers arrive in the order of kAmount: given[0] is the amount and given[1] the payment
    // method. The false marks this call as a contribution.
    const bool stored = d.face<HospitalityVault>().recordFuneralContributionOrRelease(d.tenant(), c.id, given[0].number, false,
                                                                     given[1].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// A release takes no money: it is refused while anything is owed.
bool release(RegisterDialog& d, Case& c, QString* error)
{
    // The true selects the release; an amount of 0, an empty method and a null receipt go with it.
    return d.face<HospitalityVault>().recordFuneralContributionOrRelease(d.tenant(), c.id, 0, true, QString(), nullptr, error);
}

// clang-format off
constexpr RegisterAction kAdmit{.text = "  Admit Case"};
constexpr RegisterAction kContribute{.text = "Add Contribution"};
constexpr RegisterAction kRelease{.text = "Release", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterField kInputs[] = {
    {.text = "Deceased Full Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Next-of-Kin Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Days", .minimum = 1, .maximum = 365, .start = 7, .suffix = " days"},
    {.kind = FieldKind::Number, .text = "Casket/Hearse: ", .maximum = 9999999, .start = 45000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kAdmit}};
constexpr RecordBinding<Case> kBindings[] = {
    {Deceased, &Case::deceased_full_name}, {Kin, &Case::next_of_kin_name}, {Days, &Case::preservation_days},
    {Package, &Case::casket_and_hearse_package_amount}, {RecordSource::Currency, &Case::currency}};
constexpr RecordColumn<Case> kColumns[] = {
    {{"Case #"}, {.member = &Case::case_number, .look = CellLook::Number}},
    {{"Deceased & Next-of-Kin", ColumnFit::Stretch}, {.text = [](const Case& c) {
         return QStringLiteral("%1 (NOK: %2)").arg(c.deceased_full_name, c.next_of_kin_name); }}},
    {{"Total Bill"}, {.text = [](const Case& c) { return industry::money(funeralCaseTotal(c), c.currency); }}},
    {{"Family Paid"}, {.text = [](const Case& c) { return industry::money(c.family_contributions_paid, c.currency); }}},
    {{"Balance / Gate"}, {.text = [](const Case& c) {
         const double due = funeralOutstandingBalance(c);
         return due > 0.01 ? industry::money(due, c.currency) + QStringLiteral(" Due") : QStringLiteral("CLEARED \u2713"); }}},
    {{"Action", ColumnFit::Actions}, {}, RecordSteps::Buttons::Packed}};
// The order of these prompts fixes the indexes read in contribute. The amount opens at the
// outstanding balance and is capped there: with 12000 owed it starts at 12000 and takes whole
// amounts from 1 to 12000.
constexpr RecordPrompt<Case> kAmount[] = {
    {.kind = RecordPrompt<Case>::Kind::Decimal, .title = {"Family Contribution \u2014 %1", &Case::case_number},
     .label = "Amount paid by family / committee:", .minimum = 1, .decimals = 0,
     .startOf = &funeralOutstandingBalance, .maximumOf = &funeralOutstandingBalance},
    industry::payPrompt<Case>({"Family Contribution \u2014 %1", &Case::case_number}, nullptr,
                              &industry::documentMethodOf<Case, &Case::clearance_receipt_number, industry::kReceiptType>)};
// Release is offered on inParlour alone, so its button also shows on a case that still owes; the
// store then decides, and its refusal appears under Release Blocked.
constexpr RecordAction<Case> kActions[] = {
    {.button = &kAdmit, .saveWithError = &HospitalityVault::intakeFuneralParlourCase, .refusedTitle = "Admission Blocked",
     .doneTitle = {"Case Admitted \u2014 %1", &Case::case_number}, .doneDetail = {"%1", &Case::deceased_full_name}},
    {.button = &kContribute, .column = Action, .offered = &owing, .doneText = "\u2713 Released", .keepRows = true,
     .fallback = "The change could not be stored.",
     .doneTitle = {.format = "Contribution Receipted \u2014 %1", .posted = true},
     .doneDetail = {"%1", &Case::case_number}, .prompts = kAmount, .answered = &contribute},
    {.button = &kRelease, .column = Action, .offered = &inParlour, .keepRows = true, .store = &release,
     .refusedTitle = "Release Blocked", .doneTitle = {"Case Released \u2014 %1", &Case::case_number},
     .doneDetail = {"%1", &Case::deceased_full_name}}};
// clang-format on

} // namespace funeral_desk

// constinit makes the compiler reject the register unless it can be built at compile time, so what
// the tables refer to must stay usable in constant expressions.
constinit const RecordRegister<FuneralParlourCaseRecord> kFuneralParlourCasesDesk{
    .frame = industry::cardFrame(
        {.minimum = {1020, 640},
         .headerText = "Cold-Room Preservation Days, Casket & Hearse Package, Family Contributions & Release Gate",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = funeral_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::funeralParlourCases}),
    .columns = funeral_desk::kColumns,
    .form = funeral_desk::kBindings,
    .actions = funeral_desk::kActions,
    .records = &HospitalityVault::getFuneralParlourCases};

ZUVENIKA_DESK_RUN(kFuneralParlourCasesDesk);

} // namespace zuvenika
