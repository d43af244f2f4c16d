#include "store/families/FamilyBills.h"

#include "store/VaultCore.h"
#include "store/frame/FamilyFrame.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include "core/Clock.h"

namespace zuvenika {

void FamilyBills::bookTo(Spec& spec, FamilyMoney::Kind kind)
{
    const FamilyMoney::Account account = FamilyMoney::account(kind);
    spec.accountCode = QString::fromUtf8(account.code);
    spec.accountName = QString::fromUtf8(account.name);
}

bool FamilyBills::post(VaultCore& store, const QString& tenantId, const Spec& spec, ExpenseBill& out, QString* error)
{
    // Refused in the words that name the currency and where its rate is set, before the family's own.
    if (!BooksCurrency::rateForIssue(store, spec.currency, nullptr, error))
        return false;
    const bool owed = spec.recordType == QLatin1String("bill");
    ExpenseBill bill;
    bill.id = VaultCore::newUuid();
    bill.tenant_id = tenantId;
    bill.record_type = spec.recordType;
    // Set here: the store numbers only its own copy.
    bill.ref_number = store.nextAccountingNumber(tenantId, owed ? QStringLiteral("BILL") : QStringLiteral("EXP"));
    bill.vendor_name = spec.vendorName;
    bill.expense_account_code = spec.accountCode;
    // One name an account: the chart's, whatever the family called it.
    const QString chartName = FamilyMoney::chartName(store, tenantId, spec.accountCode);
    bill.expense_account_name = chartName.isEmpty() ? spec.accountName : chartName;
    bill.payment_method = spec.paymentMethod;
    bill.status = owed ? QStringLiteral("unpaid") : QStringLiteral("paid");
    // Money paid today leaves the account its method names, not always the drawer.
    if (!owed)
        bill.paid_from_account_code = cashAccountCodeForPaymentMethod(spec.paymentMethod);
    bill.currency = spec.currency;
    bill.subtotal = spec.amount;
    bill.total_amount = spec.amount;
    bill.amount_paid = owed ? 0 : spec.amount;
    const QDate given = QDate::fromString(spec.expenseDate, QStringLiteral("yyyy-MM-dd"));
    const QDate today = given.isValid() ? given : Clock::today();
    bill.expense_date = today.toString(QStringLiteral("yyyy-MM-dd"));
    bill.due_date = today.addDays(owed ? spec.dueInDays : 0).toString(QStringLiteral("yyyy-MM-dd"));
    bill.notes = spec.notes;
    if (!store.upsertExpenseBill(bill, true))
        return FamilyFrame::failSaving(error, QStringLiteral("bill"));
    out = bill;
    return true;
}

} // namespace zuvenika
