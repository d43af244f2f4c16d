/*
 * Defines the register that issues salary advances and staff loans and lists what is still owed.
 * The form's values reach issueStaffAdvance through the bindings, with no step of its own in
 * between. prepareAdvances fills the staff list and makes the advance type drive the monthly
 * recovery box. The two public helpers hold the rules: staffAdvanceRecoveryFor proposes the
 * instalment, and staffAdvanceBalanceText decides when an advance counts as settled, for both the
 * words and the colour of the status cell.
 */
#include "pages/staff/registers/StaffAdvancesDialog.h"

#include "core/MoneyText.h"
#include "core/Rounding.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Advance = StaffSalaryAdvance;

constexpr RegisterAction kAdvanceIssue{.text = "  Issue Advance / Loan", .glyph = 0xF067, .glyphSize = 13};
// The order matters: prepareAdvances treats index 0 as the advance and any other index as a loan.
// The code staff_loan is also what the table looks for when it tags a row.
constexpr RegisterChoice kAdvanceTypes[] = {{"Mid-Month Salary Advance", "salary_advance"},
                                            {"Multi-Month Staff Loan", "staff_loan"}};

// The values follow the order of kAdvanceFields, not that of the bindings, which name Method after
// Recovery.
enum class AdvanceField : int { Member, Type, Method, Principal, Recovery, Reason, Issue };
// Principal and recovery both start at 5000 because the first type is the salary advance, which is
// recovered whole in one month. Their minimum of 100 matches the floor in staffAdvanceRecoveryFor.
// The reason is cleared after a write, so one person's note does not slip into the next advance.
constexpr RegisterField kAdvanceFields[] = {
    {.kind = FieldKind::Choice, .label = "Staff Member:", .stretch = 1, .spacing = 8},
    {.kind = FieldKind::Choice, .label = "Advance Type:", .choices = kAdvanceTypes, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Choice, .label = "Paid by:", .choices = kRegisterPaymentMethods, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Money, .text = "Principal ", .row = 1, .minimum = 100, .maximum = 50000000, .start = 5000,
     .spacing = 8},
    {.kind = FieldKind::Money, .text = "Monthly Recovery ", .row = 1, .minimum = 100, .maximum = 50000000, .start = 5000},
    {.kind = FieldKind::Text, .text = "Reason / approval note (optional)...", .row = 1, .stretch = 1,
     .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 1, .action = &kAdvanceIssue}};
constexpr RecordBinding<Advance> kAdvanceBindings[] = {
    {AdvanceField::Member, &Advance::staff_id}, {AdvanceField::Type, &Advance::advance_type},
    {AdvanceField::Principal, &Advance::principal_amount}, {AdvanceField::Recovery, &Advance::monthly_installment},
    {AdvanceField::Method, &Advance::payment_method}, {RecordSource::Currency, &Advance::currency},
    {AdvanceField::Reason, &Advance::notes}};

constexpr RecordColumn<Advance> kAdvanceColumns[] = {
    {{"ADV #"}, {.member = &Advance::advance_number, .look = CellLook::Number}},
    {{"Team Member & Type", ColumnFit::Stretch}, {.text = [](const auto& a) {
        // Any type other than staff_loan is tagged as an advance. The dot is added only when there
        // is a note, so a row without one ends at the name.
        return (a.advance_type == QLatin1String("staff_loan") ? QStringLiteral("[LOAN] ") : QStringLiteral("[ADVANCE] "))
            + a.staff_name + (a.notes.isEmpty() ? QString() : QStringLiteral(" \u00b7 ") + a.notes); }}},
    {{"Principal"}, {.money = &Advance::principal_amount}},
    {{"Monthly Deduction"}, {.text = [](const auto& a) {
        return RecordSteps::money(a.monthly_installment, a.currency) + QStringLiteral("/mo"); }}},
    {{"Recovered"}, {.money = &Advance::amount_recovered}},
    {{"Balance & Status"}, {.text = [](const auto& a) { return staffAdvanceBalanceText(a); }, .look = CellLook::Status,
                            .colourOf = [](const auto& a) {
        // The text is built a second time just for its flag, so that the colour rests on the same
        // test as the words.
        bool settled = false;
        staffAdvanceBalanceText(a, &settled);
        return settled ? "#059669" : "#D97706"; }}}};

constexpr RecordAction<Advance> kAdvanceActions[] = {
    {.button = &kAdvanceIssue, .save = &VaultCore::issueStaffAdvance, .doneTitle = {"Disbursed \u2014 %1", &Advance::advance_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Advance& a) {
         return a.staff_name + QStringLiteral(" \u00b7 ") + RecordSteps::money(a.principal_amount, d.currency()); }},
     .pageChanges = true}};

bool prepareAdvances(RegisterDialog& d)
{
    QComboBox* member = d.fields().list(AdvanceField::Member);
    // The name and salary are for the eye; the id travels as the item's data, which keeps two
    // members of the same name apart.
    for (const StaffMember& m : d.face<VaultCore>().getStaffMembers(d.tenant()))
        member->addItem(QStringLiteral("%1 (Salary: %2 %3)")
                            .arg(m.name, d.currency(), moneyText(m.basic_salary, {.decimals = 0})), m.id);
    QDoubleSpinBox* principal = d.fields().number(AdvanceField::Principal);
    QDoubleSpinBox* recovery = d.fields().number(AdvanceField::Recovery);
    // The dialog is the connection's context, so the link ends with it and the captured boxes are
    // not used after that.
    QObject::connect(d.fields().list(AdvanceField::Type), &QComboBox::currentIndexChanged, &d, [=](int index) {
        // A change of type replaces whatever stands in the recovery box, typed amounts included. A
        // later change of the principal does not touch it, so the recovery then stays as it was.
        recovery->setValue(staffAdvanceRecoveryFor(index != 0, principal->value()));
    });
    return true;
}

} // namespace

QString staffAdvanceBalanceText(const StaffSalaryAdvance& a, bool* settled)
{
    // Recovering more than was lent gives a balance of zero, not a negative one.
    const double balance = std::max(a.principal_amount - a.amount_recovered, 0.0);
    // The stored status wins even if the amounts still leave a balance, and a remainder of one
    // cent or less counts as paid off. With 3500 of 5000 recovered, 1500 is left and the advance
    // stays active unless its status says settled.
    const bool done = a.status == QLatin1String("settled") || balance <= 0.01;
    if (settled)
        *settled = done;
    return done ? QStringLiteral("SETTLED (0.00)") : RecordSteps::money(balance, a.currency) + QStringLiteral(" ACTIVE");
}

double staffAdvanceRecoveryFor(bool loan, double principal)
{
    // A loan is spread over about three months in whole units: 5000 gives 1667. The floor of 100
    // takes over for small loans, so 150 gives 100 and not 50. An advance comes back in full.
    return loan ? std::max(roundHalfAwayFromZero(principal / 3, 0), 100.0) : principal;
}

// An advance has to belong to a real staff record, so this register carries a message for a team
// with no members, where the welfare passbook accepts a typed name.
constexpr RecordRegister<Advance> kStaffAdvancesRegister{
    .frame = {.title = "Staff Salary Advances, Loans & Automatic Payroll Recovery (ADV-XXXX)", .minimum = {920, 600},
              .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Staff Salary Advances & Loans (Automatic Payroll Recovery)",
              .captionText = "Disburse mid-month salary advances or multi-month staff loans \u2014 scheduled monthly "
                             "installments are automatically deducted during Payroll runs until fully recovered.",
              .badgeGlyph = 0xF555, .accent = "#D97706",
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kAdvanceFields, .rowSpacing = 10},
              .rowHeight = 44, .writeKey = "staff.payroll", .family = &FamilyRegistry::staffAdvances,
              .noMembersDetail = "Add a staff member first before issuing a salary advance or loan."},
    .columns = kAdvanceColumns, .form = kAdvanceBindings, .actions = kAdvanceActions,
    .records = &VaultCore::getStaffAdvances, .prepare = prepareAdvances};

} // namespace zuvenika
