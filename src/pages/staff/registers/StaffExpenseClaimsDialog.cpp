#include "pages/staff/registers/StaffExpenseClaimsDialog.h"

#include "core/MoneyText.h"
#include "pages/staff/StaffPage.h"
#include "store/VaultDatabase.h"
#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterAction kClaimSubmit{.text = "  Submit Expense Claim", .glyph = 0xF067, .glyphSize = 13};
constexpr RegisterAction kClaimApprove{.text = " Approve && Pay"};

constexpr RegisterChoice kClaimCategories[] = {
    {"Fuel, Transport & Field Mileage (6300)", "6300"},
    {"Airtime, Data & Utilities (6100)", "6100"},
    {"Client Meals, Stationery & Marketing (6400)", "6400"},
    {"Repairs & Minor Maintenance (6600)", "6600"},
};
constexpr RegisterChoice kClaimMethods[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}};

enum class ClaimField : int { Member, Category, Amount, Receipt, Purpose, Method, Submit };
using ClaimKind = RegisterField::Kind;
constexpr RegisterField kClaimFields[] = {
    {.kind = ClaimKind::Choice, .stretch = 1, .spacing = 8},
    {.kind = ClaimKind::Choice, .stretch = 1, .choices = kClaimCategories, .width = RegisterField::Width::Minimum},
    {.kind = ClaimKind::Money, .text = "Claim ", .minimum = 10, .maximum = 10000000, .start = 1500},
    {.kind = ClaimKind::Text,
     .text = "Receipt / M-Pesa / ETR # (optional)",
     .row = 1,
     .width = RegisterField::Width::Placeholder,
     .spacing = 8,
     .clearedAfterWrite = true},
    {.kind = ClaimKind::Text,
     .text = "Trip / client / expense purpose...",
     .row = 1,
     .stretch = 1,
     .width = RegisterField::Width::Placeholder,
     .clearedAfterWrite = true},
    {.kind = ClaimKind::Choice,
     .label = "Reimburse via:",
     .row = 1,
     .choices = kClaimMethods,
     .width = RegisterField::Width::Minimum},
    {.kind = ClaimKind::Action, .row = 1, .action = &kClaimSubmit},
};

constexpr RegisterColumn kClaimColumns[] = {
    {"CLM #"},
    {"Team Member"},
    {"Category & Receipt Ref", RegisterColumn::Fit::Stretch},
    {"Claim Amount"},
    {"Status & Accounting Ref"},
    {"Action", RegisterColumn::Fit::Widgets},
};

constexpr RegisterFrame kClaimFrame{
    .title = "Staff Expense Claims, Field Reimbursements & Petty Cash Imprest (CLM-XXXX)",
    .minimum = {940, 600},
    // Wider where the screen allows: at its minimum the category column would be squeezed to a
    // few words a line beside the status and action columns.
    .open = {1100, 640},
    .opening = RegisterFrame::Opening::Fit,
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Staff Expense Claims & Petty Cash Imprest (CLM)",
    .captionText = "Log staff fuel, travel, airtime & field expense claims with receipt references \u2014 1-click "
                   "Approve & Reimburse posts a paid Operating Expense (EXP-XXXX) in Accounting & reconciles Cash "
                   "Drawer payouts.",
    .badgeGlyph = 0xF543,
    .accent = "#059669",
    .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kClaimFields, .rowSpacing = 10},
    .columns = kClaimColumns,
    .rowHeight = 44,
    .writeKey = "staff.payroll",
    .family = &FamilyRegistry::staffExpenseClaims,
    .noMembersDetail = "Add a staff member first before logging an expense claim.",
};

bool isReimbursed(const StaffExpenseClaim& claim)
{
    return claim.status == QLatin1String("reimbursed");
}

} // namespace

StaffExpenseClaimsDialog::StaffExpenseClaimsDialog(RegisterDialog& dialog, StaffPage& page)
    : dialog(dialog)
    , page(page)
{
}

void StaffExpenseClaimsDialog::run(VaultDatabase* db, StaffPage* page)
{
    if (!page || !RegisterDialog::mayOpen(db, kClaimFrame, page))
        return;
    RegisterDialog dialog(kClaimFrame, *db, page);
    StaffExpenseClaimsDialog claims(dialog, *page);
    claims.takeForm();
    dialog.setRefill([&claims] { claims.fill(); });
    dialog.run();
}

QString StaffExpenseClaimsDialog::categoryText(const StaffExpenseClaim& c)
{
    QString text = c.category;
    if (!c.receipt_ref.isEmpty())
        text += QStringLiteral(" [") + c.receipt_ref + u']';
    if (!c.notes.isEmpty())
        text += QStringLiteral(" \u2014 ") + c.notes;
    return text;
}

QString StaffExpenseClaimsDialog::statusText(const StaffExpenseClaim& c, bool* reimbursed)
{
    const bool paid = isReimbursed(c);
    if (reimbursed)
        *reimbursed = paid;
    return paid ? QStringLiteral("REIMBURSED \u00b7 %1 (%2)").arg(c.expense_ref_number, c.payment_method)
                : QStringLiteral("SUBMITTED (Pending Approval)");
}

void StaffExpenseClaimsDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    member = form.list(ClaimField::Member);
    for (const StaffMember& m : dialog.store().getStaffMembers(dialog.tenant()))
        member->addItem(m.name, m.id);
    category = form.list(ClaimField::Category);
    amount = form.number(ClaimField::Amount);
    receipt = form.edit(ClaimField::Receipt);
    purpose = form.edit(ClaimField::Purpose);
    method = form.list(ClaimField::Method);
    QObject::connect(form.button(ClaimField::Submit), &QPushButton::clicked, &dialog, [this] { submit(); });
}

void StaffExpenseClaimsDialog::fill()
{
    dialog.setRecords(
        dialog.store().getStaffExpenseClaims(dialog.tenant()), [this](const StaffExpenseClaim& c, RegisterRow& row) {
            row.setRecordNumber(c.claim_number);
            row.setCell(1, c.staff_name);
            row.setCell(2, categoryText(c));
            row.setCell(3, moneyText(c.amount, {.currency = c.currency}));
            bool paid = false;
            const QString status = statusText(c, &paid);
            row.setStatusCell(4, status, paid ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
            if (paid) {
                row.setCell(5, QStringLiteral("Paid"));
                return;
            }
            // The button keeps the claim as this fill read it.
            row.setWidget(5, [this, c] { return dialog.rowButton(kClaimApprove, [this, c] { approve(c); }); });
        });
}

void StaffExpenseClaimsDialog::submit()
{
    if (!dialog.mayWrite())
        return;
    StaffExpenseClaim claim;
    claim.staff_id = member->currentData().toString();
    claim.staff_name = member->currentText();
    const QString shown = category->currentText();
    const qsizetype cut = shown.indexOf(QStringLiteral(" ("));
    claim.category = cut < 0 ? shown : shown.left(cut);
    claim.expense_account_code = category->currentData().toString();
    claim.amount = amount->value();
    claim.receipt_ref = receipt->text().trimmed();
    claim.notes = purpose->text().trimmed();
    claim.currency = dialog.currency();
    if (!dialog.store().submitStaffExpenseClaim(dialog.tenant(), claim)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.fields().clearAfterWrite();
    dialog.refill();
    dialog.notify(QStringLiteral("Expense Claim Submitted \u2014 ") + claim.claim_number,
                  claim.staff_name + QStringLiteral(" \u00b7 ") + dialog.money(claim.amount));
}

void StaffExpenseClaimsDialog::approve(const StaffExpenseClaim& claim)
{
    if (!dialog.mayWrite())
        return;
    // The method as the form shows it now, not as it was when the table was filled.
    const QString how = method->currentText();
    ExpenseBill bill;
    if (!dialog.store().approveAndReimburseClaim(dialog.tenant(), claim.id, how, &bill)) {
        // Paid or gone meanwhile (another open copy of the register): the list shows it as it is now.
        dialog.refill();
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    page.refresh();
    dialog.notify(QStringLiteral("Claim Reimbursed \u2014 ") + claim.claim_number,
                  QStringLiteral("Posted Accounting Expense ") + bill.ref_number);
}

} // namespace zuvenika
