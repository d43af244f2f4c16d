#include "pages/staff/registers/StaffExpenseClaimsDialog.h"

#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>

// clang-format off
namespace zuvenika {

namespace {

using Claim = StaffExpenseClaim;

constexpr RegisterAction kClaimSubmit{.text = "  Submit Expense Claim", .glyph = 0xF067, .glyphSize = 13};
constexpr RegisterAction kClaimApprove{.text = " Approve && Pay"};
constexpr RegisterChoice kClaimCategories[] = {
    {"Fuel, Transport & Field Mileage (6300)", "6300"}, {"Airtime, Data & Utilities (6100)", "6100"},
    {"Client Meals, Stationery & Marketing (6400)", "6400"}, {"Repairs & Minor Maintenance (6600)", "6600"}};

enum class ClaimField : int { Member, Category, Amount, Receipt, Purpose, Method, Submit };
constexpr RegisterField kClaimFields[] = {
    {.kind = FieldKind::Choice, .label = "Staff Member:", .stretch = 1, .spacing = 8},
    {.kind = FieldKind::Choice, .label = "Category:", .stretch = 1, .choices = kClaimCategories, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Money, .text = "Claim ", .minimum = 10, .maximum = 10000000, .start = 1500},
    {.kind = FieldKind::Text, .text = "Receipt / M-Pesa / ETR # (optional)", .row = 1,
     .width = RegisterField::Width::Placeholder, .spacing = 8, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Trip / client / expense purpose...", .row = 1, .stretch = 1,
     .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = FieldKind::Choice, .label = "Reimburse via:", .row = 1, .choices = kRegisterPaymentMethods,
     .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Action, .row = 1, .action = &kClaimSubmit}};
constexpr RecordBinding<Claim> kClaimBindings[] = {
    {ClaimField::Member, &Claim::staff_id}, {ClaimField::Member, &Claim::staff_name, RecordRead::Shown},
    {ClaimField::Category, &Claim::category, RecordRead::Shown}, {ClaimField::Category, &Claim::expense_account_code},
    {ClaimField::Amount, &Claim::amount}, {ClaimField::Receipt, &Claim::receipt_ref},
    {ClaimField::Purpose, &Claim::notes}, {RecordSource::Currency, &Claim::currency}};

bool claimReimbursed(const Claim& c)
{
    return c.status == QLatin1String("reimbursed");
}

constexpr RecordColumn<Claim> kClaimColumns[] = {
    {{"CLM #"}, {.member = &Claim::claim_number, .look = CellLook::Number}},
    {{"Team Member"}, {.member = &Claim::staff_name}},
    {{"Category & Receipt Ref", ColumnFit::Stretch}, {.text = staffExpenseClaimCategoryText}},
    {{"Claim Amount"}, {.money = &Claim::amount}},
    {{"Status & Accounting Ref"}, {.text = [](const auto& c) {
        return claimReimbursed(c) ? QStringLiteral("REIMBURSED \u00b7 %1 (%2)").arg(c.expense_ref_number, c.payment_method)
                                  : QStringLiteral("SUBMITTED (Pending Approval)"); },
                                   .look = CellLook::Status,
                                   .colourOf = [](const auto& c) { return claimReimbursed(c) ? "#059669" : "#D97706"; }}},
    {{"Action", ColumnFit::Widgets}}};

constexpr RecordAction<Claim> kClaimActions[] = {
    // The category as filed: its shown text without the account code after it.
    {.button = &kClaimSubmit, .prepare = [](RegisterDialog&, Claim& c) {
         c.category = c.category.left(c.category.indexOf(QStringLiteral(" (")));
         return true; },
     .save = &VaultCore::submitStaffExpenseClaim, .doneTitle = {"Expense Claim Submitted \u2014 %1", &Claim::claim_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Claim& c) {
         return c.staff_name + QStringLiteral(" \u00b7 ") + d.money(c.amount); }}},
    // Paid or gone meanwhile (another open copy of the register): the list shows it as it is now.
    // The method is the form's as it shows now, not as it was when the table was filled.
    {.button = &kClaimApprove, .column = 5, .offered = [](const Claim& c) { return !claimReimbursed(c); },
     .doneText = "Paid", .store = [](RegisterDialog& d, Claim& c, QString*) {
         ExpenseBill bill;
         const QString how = d.fields().text(ClaimField::Method);
         const bool paid = d.face<VaultCore>().approveAndReimburseClaim(d.tenant(), c.id, how, &bill);
         c.expense_ref_number = bill.ref_number;
         return paid; },
     .doneTitle = {"Claim Reimbursed \u2014 %1", &Claim::claim_number},
     .doneDetail = {"Posted Accounting Expense %1", &Claim::expense_ref_number}, .pageChanges = true}};

bool fillClaimMembers(RegisterDialog& d)
{
    QComboBox* member = d.fields().list(ClaimField::Member);
    for (const StaffMember& m : d.face<VaultCore>().getStaffMembers(d.tenant()))
        member->addItem(m.name, m.id);
    return true;
}

} // namespace

QString staffExpenseClaimCategoryText(const StaffExpenseClaim& c)
{
    return c.category + (c.receipt_ref.isEmpty() ? QString() : QStringLiteral(" [") + c.receipt_ref + u']')
        + (c.notes.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + c.notes);
}

constexpr RecordRegister<Claim> kStaffExpenseClaimsRegister{
    .frame = {.title = "Staff Expense Claims, Field Reimbursements & Petty Cash Imprest (CLM-XXXX)",
              .minimum = {940, 600},
              // Wider where the screen allows: at its minimum the category column would be squeezed
              // to a few words a line beside the status and action columns.
              .open = {1100, 640}, .opening = RegisterFrame::Opening::Fit, .spacing = 14,
              .header = RegisterFrame::Header::Badge, .headerText = "Staff Expense Claims & Petty Cash Imprest (CLM)",
              .captionText = "Log staff fuel, travel, airtime & field expense claims with receipt references \u2014 "
                             "1-click Approve & Reimburse posts a paid Operating Expense (EXP-XXXX) in Accounting & "
                             "reconciles Cash Drawer payouts.",
              .badgeGlyph = 0xF543, .accent = "#059669",
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kClaimFields, .rowSpacing = 10},
              .rowHeight = 44, .writeKey = "staff.payroll", .family = &FamilyRegistry::staffExpenseClaims,
              .noMembersDetail = "Add a staff member first before logging an expense claim."},
    .columns = kClaimColumns, .form = kClaimBindings, .actions = kClaimActions,
    .records = &VaultCore::getStaffExpenseClaims, .prepare = fillClaimMembers};

} // namespace zuvenika
