/*
 * Describes the retainer register as constant tables and gathers them in kDeferredRevenueRegister.
 * A new schedule is filled from the form through kRetainerBindings and posted with a receipt; a
 * row's button posts a recognition with a journal entry. Both actions wrap a VaultCore call in a
 * small function of the same shape: call the store, copy the number of the resulting document into
 * posted, return whether it was stored. retainerEarning drives the liability's colour and the
 * row's button alike, so both change to the finished look together.
 */
#include "pages/accounting/registers/DeferredRevenueDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/JournalEntry.h"
#include "ui/registers/RegisterDialog.h"

// clang-format off
namespace zuvenika {

namespace {

using Retainer = DeferredRevenueSchedule;

// These stand in the order of kRetainerFields: Term is 3, the fourth entry. The bindings name
// fields by these values, so reordering one list alone would bind a member to the wrong input.
enum class RetainerField : int { Client, Scope, Amount, Term, Channel, Record };
constexpr RegisterAction kRetainerRecord{.text = "  Record Upfront Retainer (DEF)", .glyph = 0xF067};
constexpr RegisterAction kRetainerRecognize{.text = "Recognize 1m Slice", .look = RegisterAction::Look::Primary,
                                            .name = "AccentBtn"};
constexpr RegisterChoice kRetainerChannels[] = {{"Bank Transfer"}, {"M-Pesa"}, {"Cash"}};
// Term, channel and button share the cell at row 1, column 3. The minimum of 1 on amount and term
// shuts out a retainer of nothing and one spread over no months. Client and scope are marked to be
// cleared after a write; amount, term and channel are not.
constexpr RegisterField kRetainerFields[] = {
    {.kind = FieldKind::Text, .text = "Client / Retainer Account Name *", .label = "Client:", .name = "RetainerClient",
     .column = 1, .width = RegisterField::Width::Minimum,
     .minimumWidth = 290, // the placeholder whole in the style's semi-bold type
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Retainer Scope (e.g. Annual SaaS SLA / Legal Advisory / Gym Membership)",
     .label = "Retainer Scope:", .name = "RetainerScope", .column = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Upfront Amount:", .name = "RetainerAmount", .row = 1, .column = 1, .minimum = 1,
     .maximum = 999999999, .start = 120000, .groupDigits = true},
    {.kind = FieldKind::Whole, .label = "Term & Channel:", .name = "RetainerTerm", .row = 1, .column = 3, .minimum = 1,
     .maximum = 120, .start = 12, .suffix = " months"},
    {.kind = FieldKind::Choice, .name = "RetainerChannel", .row = 1, .column = 3, .choices = kRetainerChannels,
     .width = RegisterField::Width::Fixed, .caption = "Paid by"},
    {.kind = FieldKind::Action, .row = 1, .column = 3, .action = &kRetainerRecord}};
// The scope's placeholder is the longest text of the form: its column takes the spare width.
constexpr int kRetainerStretch[] = {1, 2, 3, 3};
// The schedule number and the count of recognized months have no binding, so neither comes from
// what the user enters.
constexpr RecordBinding<Retainer> kRetainerBindings[] = {
    {RetainerField::Client, &Retainer::customer_name}, {RetainerField::Scope, &Retainer::retainer_description},
    {RetainerField::Amount, &Retainer::total_retainer_amount}, {RetainerField::Term, &Retainer::term_months},
    {RetainerField::Channel, &Retainer::payment_method}, {RecordSource::Currency, &Retainer::currency}};

// Whether a slice is left to recognise (else the row reads "Fully Earned").
bool retainerEarning(const Retainer& s)
{
    // A remainder of a cent or less counts as earned, so rounding across the slices cannot keep a
    // row open: 0.005 left gives false, 0.02 gives true.
    return s.remainingUnearned() > 0.01;
}

// The recognize action refers to the Action column by its position, 5 counted from zero; adding a
// column before it means changing that number as well.
constexpr RecordColumn<Retainer> kRetainerColumns[] = {
    {{"Schedule #"}, {.member = &Retainer::schedule_number, .look = CellLook::Number}},
    {{"Client & Scope", ColumnFit::Stretch}, {.text = [](const auto& s) {
        // Without a scope the line break is left out too, so the cell has no blank second line.
        return s.retainer_description.isEmpty() ? s.customer_name : s.customer_name + u'\n' + s.retainer_description; }}},
    {{"Upfront Collected"}, {.text = [](const auto& s) {
        // The arg call belongs to the last literal alone, because a member call binds tighter than
        // +. Currency and amount are joined as they are and not searched for placeholders. After 3
        // of 12 months the second line reads (3/12m recognized).
        return s.currency + u' ' + moneyText(s.total_retainer_amount) + QStringLiteral("\n(%1/%2m recognized)")
            .arg(QString::number(s.recognized_months), QString::number(s.term_months)); }}},
    {{"Monthly Slice"}, {.text = [](const auto& s) { return s.currency + u' ' + moneyText(s.nominalMonthlySlice()) + QStringLiteral("/mo"); }}},
    {{"Unearned Liability (2400)"}, {.text = [](const auto& s) { return s.currency + u' ' + moneyText(s.remainingUnearned()); },
                                     .look = CellLook::Status,
                                     .colourOf = [](const auto& s) { return retainerEarning(s) ? "#D97706" : "#059669"; }}},
    {.column = {"Action", ColumnFit::Actions}, .buttonMargin = 4}};

constexpr RecordAction<Retainer> kRetainerActions[] = {
    {.button = &kRetainerRecord, .post = [](RegisterDialog& d, Retainer& s, QString* posted, QString* error) {
         // Passed to the store to be filled; only its number is used here.
         FinancialDocument receipt;
         const bool stored = d.face<VaultCore>().recordUpfrontCustomerRetainer(d.tenant(), s, &receipt, error);
         *posted = receipt.doc_number;
         // The number has to be in posted before this returns, because the success message takes
         // it from there to replace %1 in its detail.
         return stored; },
     .refusedTitle = "Retainer Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Upfront Retainer Logged \u2014 %1", &Retainer::schedule_number},
     .doneDetail = {.format = "Held in GL 2400 Unearned Liability \u00B7 Receipt %1", .posted = true}, .pageChanges = true},
    // The store reads the schedule as it stands now, by its id; a row out of date (earned or gone
    // since it was shown) is shown as it stands.
    {.button = &kRetainerRecognize, .column = 5, .offered = retainerEarning, .doneText = "\u2713 Fully Earned",
     .post = [](RegisterDialog& d, Retainer& s, QString* posted, QString* error) {
         // This post yields a journal entry instead of a receipt, and its number goes into the
         // message's title, while the detail is a fixed text naming the two accounts.
         JournalEntry journal;
         const bool stored = d.face<VaultCore>().recognizeDeferredRevenueSlice(d.tenant(), s.id, 0, &journal, error);
         *posted = journal.entry_number;
         return stored; },
     .refusedTitle = "Recognition Error", .fallback = "The change could not be stored.",
     .doneTitle = {.format = "Earned Slice Recognized \u2014 %1", .posted = true},
     .doneDetail = {"Dr 2400 Unearned Liability / Cr 4100 Service Income"}, .pageChanges = true}};

} // namespace

// Rows are read through records here, where the loan and asset registers use shared with a
// different sort of VaultCore function. Nothing in this register needs its own repayment-style
// function: both buttons go through post.
constexpr RecordRegister<Retainer> kDeferredRevenueRegister{
    .frame = {.title = "Deferred Revenue, Customer Retainers & Unearned Liability Recognition (DEF)",
              .minimum = {960, 640}, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20}, .spacing = 12,
              .header = RegisterFrame::Header::CardTitle,
              .headerText = "Customer Retainers & Unearned Revenue Liability (GL 2400 \u2192 Monthly Earned Income GL 4100)",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kRetainerFields, .spacing = 10,
                       .columnStretch = kRetainerStretch, .keepWhole = true},
              .rowHeight = 48, .writeKey = "accounting.coa", .family = &FamilyRegistry::deferredRevenueSchedules},
    .columns = kRetainerColumns, .form = kRetainerBindings, .actions = kRetainerActions,
    .records = &VaultCore::getDeferredRevenueSchedules};

} // namespace zuvenika
