// Staff expense claims: submitted, then approved and paid back in one step by a paid expense bill,
// with the cash leaving the drawer when paid in cash.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

// Submitting a claim only creates its record; money moves on approval alone. Approval runs one
// step that stamps the claim, posts a bill built from those stamps and then, for cash, records the
// payout from the drawer. The payment method therefore decides twice, once for the account that
// pays and once for the drawer, and both must see the same value. A posting that returns false
// fails the step.
ZUVENIKA_RECORD_DEFINE(StaffExpenseClaim, ZUVENIKA_STAFF_EXPENSE_CLAIM);

namespace {

using ExpenseClaims = FamilyList<StaffExpenseClaim>;

// Claims are paid by exactly these three; anything else is taken as a bank payment.
QString claimPaidFrom(const QString& method)
{
    if (method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1000");
    if (method.compare(QLatin1String("M-Pesa"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1020");
    // "CASH" gives 1000 and "m-pesa" gives 1020, but "Mpesa" without its hyphen falls through to
    // 1010.
    return QStringLiteral("1010");
}

FamilyPostings::Bill reimbursementBill(const StaffExpenseClaim& c)
{
    FamilyPostings::Bill b;
    b.vendorName = QString::fromUtf8("Staff Reimbursement — ") + c.staff_name;
    // Same fallback as the blank rule of the family spec, for a claim that still reaches this
    // point with no account code.
    b.accountCode = c.expense_account_code.isEmpty() ? QStringLiteral("6300") : c.expense_account_code;
    b.accountName = c.category;
    b.paidFrom = claimPaidFrom(c.payment_method);
    b.paymentMethod = c.payment_method;
    b.currency = c.currency;
    b.amount = c.amount;
    b.notes = QStringLiteral("Staff Claim ") + c.claim_number;
    if (!c.receipt_ref.isEmpty())
        b.notes += QString::fromUtf8(" · Ref ") + c.receipt_ref;
    if (!c.notes.isEmpty())
        b.notes += QString::fromUtf8(" — ") + c.notes;
    return b;
}

} // namespace

// A claim is reimbursed once.
const FamilySpec<StaffExpenseClaim> kStaffExpenseClaims{
    .family = FamilyRegistry::staffExpenseClaims,
    .initialStatus = "submitted",
    .blank = {{&StaffExpenseClaim::expense_account_code, "6300"}},
    .require = {{.texts = {&StaffExpenseClaim::staff_name}, .above = {{&StaffExpenseClaim::amount, 0}}}},
    .guard = {.member = &StaffExpenseClaim::status, .never = {"reimbursed"}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getStaffExpenseClaims, kStaffExpenseClaims);

bool VaultCore::submitStaffExpenseClaim(const QString& tenantId, StaffExpenseClaim& claim)
{
    return ExpenseClaims::create(*this, kStaffExpenseClaims, tenantId, claim, nullptr, {});
}

bool VaultCore::approveAndReimburseClaim(const QString& tenantId, const QString& claimId, const QString& paymentMethod,
                                         ExpenseBill* outBill)
{
    // Declared outside the step, which fills it by reference, because it is handed to the caller
    // after the update has ended.
    ExpenseBill bill;
    const auto reimburse = [&](ExpenseClaims& claims, StaffExpenseClaim& c) {
        c.status = QStringLiteral("reimbursed");
        // Must be set before reimbursementBill reads the claim, since it picks the account paid
        // from; an empty method becomes M-Pesa and so 1020.
        c.payment_method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        c.reimbursed_at = nowIsoUtc();
        if (!FamilyPostings::paidBill(*this, claims.tenant(), reimbursementBill(c), &bill, nullptr))
            return false;
        c.expense_ref_number = bill.ref_number;
        // Other methods are done once the bill is posted; only cash also has to leave the drawer's
        // own count.
        if (c.payment_method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) != 0)
            return true;
        return FamilyPostings::drawerCash(
            *this, claims.tenant(), CashDrawerMovement::kPettyPayout, c.amount, c.currency,
            QStringLiteral("Staff Expense Reimbursement %1 (%2)").arg(c.claim_number, c.staff_name));
    };
    return familyOut(
        ExpenseClaims::update(*this, kStaffExpenseClaims, tenantId, claimId, nullptr, nullptr, {.step = reimburse}),
        outBill, bill);
}

} // namespace zuvenika
