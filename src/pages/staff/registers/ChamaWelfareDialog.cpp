/*
 * Builds the welfare passbook register from constant tables that the register frame reads: fields
 * make the form, bindings copy its values into an entry, columns turn stored entries into cells,
 * and one action posts. A post goes through the prepare step, which settles the fee, and then to
 * VaultCore. Two hooks share a label through its object name: prepareWelfare creates it and
 * showWelfarePool writes the pool figures into it, so the first has to run before the second.
 */
#include "pages/staff/registers/ChamaWelfareDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

// clang-format off
namespace zuvenika {

namespace {

using Welfare = ChamaWelfareEntry;

constexpr RegisterAction kWelfarePost{.text = "  Post Chama Entry (CHM)", .glyph = 0xF067};
// The second string of each pair is the code that lands in entry_type. The posting step compares
// against loan_disbursement, so that code has to change in both places together.
constexpr RegisterChoice kWelfareTypes[] = {{"Monthly Share Contribution (+Savings)", "share_contribution"},
                                            {"Table-Banking Revolving Advance", "loan_disbursement"},
                                            {"Table-Banking Advance Repayment", "loan_repayment"}};
// Each value is the index of its row in kWelfareFields, from Member 0 to Post 4. A field added or
// moved there needs the same change here, or the bindings read the wrong box.
enum class WelfareField : int { Member, Type, Amount, Fee, Post };
constexpr RegisterField kWelfareFields[] = {
    {.kind = FieldKind::Editable, .label = "Member:", .stretch = 1},
    {.kind = FieldKind::Choice, .label = "Entry Type:", .choices = kWelfareTypes, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Money, .text = "Amount", .minimum = 1, .maximum = 99999999, .start = 5000},
    {.kind = FieldKind::Money, .text = "Loan Fee ", .minimum = 0, .maximum = 9999999, .start = 250},
    {.kind = FieldKind::Action, .action = &kWelfarePost}};
constexpr RecordBinding<Welfare> kWelfareBindings[] = {
    {WelfareField::Member, &Welfare::member_name}, {WelfareField::Type, &Welfare::entry_type},
    {WelfareField::Amount, &Welfare::amount}, {WelfareField::Fee, &Welfare::interest_fee_amount},
    {RecordSource::Currency, &Welfare::currency}};

constexpr RecordColumn<Welfare> kWelfareColumns[] = {
    {{"Passbook #"}, {.member = &Welfare::entry_number, .look = CellLook::Number}},
    {{"Member Name", ColumnFit::Stretch}, {.member = &Welfare::member_name}},
    {{"Transaction Type"}, {.member = &Welfare::entry_type}},
    {{"Amount"}, {.money = &Welfare::amount}},
    {{"Member Shares & Loan Balance After"}, {.text = [](const auto& e) {
        // %1 stands twice, so one currency argument serves both amounts. It is the entry's own
        // currency, not the dialog's.
        return QStringLiteral("Shares: %1 %2 \u00b7 Loan Bal: %1 %3")
            .arg(e.currency, moneyText(e.member_savings_after, {.decimals = 0}),
                 moneyText(e.member_loan_balance_after, {.decimals = 0})); }}}};

constexpr RecordAction<Welfare> kWelfareActions[] = {
    // The fee is charged on an advance only.
    {.button = &kWelfarePost, .prepare = [](RegisterDialog&, Welfare& e) {
         // The fee box starts at 250 whatever the type, so a contribution of 5000 would otherwise
         // be posted with that fee. Here it goes on with 0, while an advance of 5000 keeps its
         // 250.
         if (e.entry_type != QLatin1String("loan_disbursement"))
             e.interest_fee_amount = 0;
         return true; },
     .saveWithError = &VaultCore::recordChamaWelfareTransaction, .refusedTitle = "Chama Transaction Blocked",
     .doneTitle = {"Chama Passbook Updated \u2014 %1", &Welfare::entry_number}, .doneDetail = {"%1", &Welfare::member_name}}};

// The pool line sits under the title, above the entry panel; with nobody in the team yet a sample
// name stands in the member box, and any name may be typed over it.
bool prepareWelfare(RegisterDialog& d)
{
    auto* pool = new QLabel(&d);
    pool->setObjectName(QStringLiteral("WelfarePoolSummary"));
    pool->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 800; color: #7C3AED; padding: 8px 12px; "
                                       "border: 1px solid #DDD6FE; border-radius: 8px; background: rgba(124,58,237,0.08);"));
    auto* outer = static_cast<QBoxLayout*>(d.layout());
    // indexOf gives -1 for a widget that is not directly in this layout; the line would then go in
    // at position 0, the very top.
    outer->insertWidget(outer->indexOf(d.headerLabel()) + 1, pool);
    QComboBox* member = d.fields().list(WelfareField::Member);
    const QList<StaffMember> team = d.face<VaultCore>().getStaffMembers(d.tenant());
    for (const StaffMember& m : team)
        member->addItem(m.name);
    // setEditText works on an editable combo box only, which is why the member field is of the
    // Editable kind.
    if (team.isEmpty())
        member->setEditText(QStringLiteral("Team Member"));
    return true;
}

// The entries passed in are ignored: the totals are asked from the store for the whole tenant, so
// they do not depend on which rows the table holds.
void showWelfarePool(RegisterDialog& d, const std::vector<Welfare>&)
{
    double poolCash = 0, outstanding = 0;
    d.face<VaultCore>().computeChamaPoolSummary(d.tenant(), &poolCash, &outstanding);
    d.findChild<QLabel*>(QStringLiteral("WelfarePoolSummary"))->setText(
        QStringLiteral("Liquid Revolving Pool Cash: %1 %2   |   Active Member Table-Banking Advances: %1 %3")
            .arg(d.currency(), moneyText(poolCash), moneyText(outstanding)));
}

} // namespace

// A constexpr at namespace scope is normally private to its source file. The extern declaration in
// the included header is what lets other files link to this one.
constexpr RecordRegister<Welfare> kChamaWelfareRegister{
    .frame = {.title = "Staff Welfare, Chama Shares & Revolving Table-Banking Passbook (CHM-SAV)", .minimum = {940, 620},
              .margins = {.top = 22},
              .headerText = "Staff Welfare, Merchant Chama Share Contributions & Revolving Table-Banking Advances",
              .form = {.panel = RegisterForm::Panel::CardRow, .fields = kWelfareFields, .spacing = 8},
              .rowHeight = 46, .writeKey = "staff.payroll", .family = &FamilyRegistry::chamaWelfareLedger,
              // A passbook that cannot be read is said so; a post then shows the store's refusal.
              .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kWelfareColumns, .form = kWelfareBindings, .actions = kWelfareActions,
    .records = &VaultCore::getChamaWelfareLedger, .prepare = prepareWelfare, .filled = showWelfarePool};

} // namespace zuvenika
