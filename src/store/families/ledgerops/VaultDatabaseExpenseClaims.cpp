// Staff expense claims: submitted, then approved and paid back in one step by a paid expense bill,
// with the cash leaving the drawer when paid in cash.
#include "store/VaultDatabase.h"

#include "store/frame/FamilyList.h"
#include "store/families/FamilyPostings.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

namespace {

using ExpenseClaims = FamilyList<StaffExpenseClaim>;
const FamilyCodec<StaffExpenseClaim> kClaimCodec{staffExpenseClaimFromJson, staffExpenseClaimToJson,
                                                 &StaffExpenseClaim::id, &StaffExpenseClaim::claim_number};

// Claims are paid by exactly these three; anything else is taken as a bank payment.
QString claimPaidFrom(const QString& method)
{
    if (method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1000");
    if (method.compare(QLatin1String("M-Pesa"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1020");
    return QStringLiteral("1010");
}

FamilyPostings::Bill reimbursementBill(const StaffExpenseClaim& c)
{
    FamilyPostings::Bill b;
    b.vendorName = QString::fromUtf8("Staff Reimbursement — ") + c.staff_name;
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

std::vector<StaffExpenseClaim> VaultDatabase::getStaffExpenseClaims(const QString& tenantId) const
{
    return ExpenseClaims::get(*this, FamilyRegistry::staffExpenseClaims, kClaimCodec, tenantId);
}

bool VaultDatabase::submitStaffExpenseClaim(const QString& tenantId, StaffExpenseClaim& claim)
{
    if (!FamilyFrame::filled({claim.staff_name}, claim.amount))
        return false;
    StaffExpenseClaim done = claim;
    const bool saved = writeTransaction([&] {
        ExpenseClaims claims(*this, FamilyRegistry::staffExpenseClaims, kClaimCodec, tenantId);
        if (claims.unreadable())
            return false;
        claims.stamp(done, QStringLiteral("CLM"));
        done.tenant_id = claims.tenant();
        if (done.expense_account_code.trimmed().isEmpty())
            done.expense_account_code = QStringLiteral("6300");
        done.currency = FamilyStock::currency(*this, done.currency);
        done.status = QStringLiteral("submitted");
        if (done.created_at.isEmpty())
            done.created_at = nowIsoUtc();
        claims.insertFront(done);
        return claims.save(*this);
    });
    if (saved)
        claim = done;
    return saved;
}

bool VaultDatabase::approveAndReimburseClaim(const QString& tenantId, const QString& claimId,
                                             const QString& paymentMethod, ExpenseBill* outBill)
{
    ExpenseBill bill;
    const bool saved = writeTransaction([&] {
        ExpenseClaims claims(*this, FamilyRegistry::staffExpenseClaims, kClaimCodec, tenantId);
        int at = -1;
        for (std::size_t i = 0; i < claims.records().size() && at < 0; ++i)
            if (claims.records()[i].id == claimId && claims.records()[i].status != QLatin1String("reimbursed"))
                at = int(i);
        if (claims.unreadable() || at < 0)
            return false;
        StaffExpenseClaim c = claims.records()[std::size_t(at)];
        c.status = QStringLiteral("reimbursed");
        c.payment_method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        c.reimbursed_at = nowIsoUtc();
        if (!FamilyPostings::paidBill(*this, claims.tenant(), reimbursementBill(c), &bill, nullptr))
            return false;
        c.expense_ref_number = bill.ref_number;
        if (c.payment_method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0) {
            CashDrawerMovement out;
            out.movement_type = QLatin1String(CashDrawerMovement::kPettyPayout);
            out.amount = c.amount;
            out.currency = c.currency;
            out.reason = QStringLiteral("Staff Expense Reimbursement %1 (%2)").arg(c.claim_number, c.staff_name);
            if (!recordCashDrawerMovement(claims.tenant(), out))
                return false;
        }
        claims.edit(std::size_t(at)) = c;
        return claims.save(*this);
    });
    if (saved && outBill)
        *outBill = bill;
    return saved;
}

} // namespace zuvenika
