#include "services/reports/RegisterLedgerMoney.h"

#include "services/reports/ReportSaleRules.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/DocumentPosting.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/payroll/PayrollRecord.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The span of a period; a time inside it is after the start (when it reads) and not after the end.
struct Span
{
    QDateTime start;
    QDateTime end;

    bool holds(const QDateTime& at) const
    {
        return at.isValid() && (!start.isValid() || at > start) && (!end.isValid() || at <= end);
    }
    bool holds(const QString& iso) const { return holds(QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs)); }

    // A record dated by day only: a day of the period, from the start's local day to the end's.
    bool holdsDay(const QString& ymd) const
    {
        const QDate day = QDate::fromString(ymd.left(10), QStringLiteral("yyyy-MM-dd"));
        return day.isValid() && (!start.isValid() || day >= start.toLocalTime().date())
            && (!end.isValid() || day <= end.toLocalTime().date());
    }
};

// A document's money by the account it lands on; `into` says which of an account's figures takes
// it (a refund paid back is money paid out).
void takeDocumentMoney(RegisterLedgerMoney& money, const DocumentPosting& p,
                       double RegisterLedgerMoney::Account::*into)
{
    const auto take = [&](RegisterLedgerMoney::Account& account, double amount) {
        if (into == &RegisterLedgerMoney::Account::paidOut)
            account.paidOut -= amount;
        else
            account.*into += amount;
    };
    take(money.cash, p.cash);
    take(money.bank, p.bank);
    take(money.mobile, p.mobile);
}

// The net of the lines that carry tax, in the shop's currency; a document written without its
// lines is taxable whole when it charged tax.
double taxableNetOf(const FinancialDocument& doc, const QJsonObject& metadata)
{
    double net = 0;
    for (const DocumentLineItem& line : doc.line_items)
        if (line.tax_rate > 0.0001)
            net += line.net();
    if (doc.line_items.isEmpty() && doc.tax_total > 0.005)
        net = doc.subtotal;
    const double rate = BooksCurrency::storedRate(metadata);
    return rate > 0 ? BooksCurrency::toBooks(net, rate) : net;
}

// An invoice paid in parts: each payment in the period onto its method's account, as takings
// when the invoice was settled in the period (the register counts it a sale then), else as money
// taken on account. Whether it was settled in the period.
bool readInvoicePayments(RegisterLedgerMoney& money, const FinancialDocument& doc, const QJsonObject& metadata,
                         const Span& span)
{
    const QDateTime settledAt = ReportSaleRules::settledAt(doc, metadata);
    const bool settled = span.holds(settledAt);
    const double rate = BooksCurrency::storedRate(metadata);
    for (const ReportSaleRules::Payment& p : ReportSaleRules::invoicePayments(doc, metadata))
        if (span.holds(p.at))
            takeDocumentMoney(money,
                              DocumentPosting::received(p.method, rate > 0 ? BooksCurrency::toBooks(p.amount, rate)
                                                                           : p.amount),
                              settled ? &RegisterLedgerMoney::Account::takings : &RegisterLedgerMoney::Account::otherIn);
    return settled;
}

void readDocuments(RegisterLedgerMoney& money, const VaultCore& store, const QString& tenant, const Span& span)
{
    const QString since = span.start.isValid() ? span.start.toString(Qt::ISODateWithMs) : QString();
    for (const FinancialDocument& doc : store.getDocumentsCreatedOrPaidAfter(tenant, since)) {
        if (doc.status == QLatin1String("void") || doc.status == QLatin1String("draft"))
            continue;
        const QJsonObject metadata = ReportSaleRules::metadataOf(doc);
        if (doc.doc_type == QLatin1String("invoice") && metadata.value(QLatin1String("payments")).isArray()) {
            if (readInvoicePayments(money, doc, metadata, span) && !ReportSaleRules::isMoneyOnAccount(doc, metadata))
                money.taxableSales += taxableNetOf(doc, metadata);
            continue;
        }
        if (!span.holds(doc.created_at))
            continue;
        if (ReportSaleRules::isSettledSale(doc, metadata))
            money.taxableSales += taxableNetOf(doc, metadata);
        const DocumentPosting p = DocumentPosting::of(doc);
        if (doc.doc_type == QLatin1String("credit_note"))
            takeDocumentMoney(money, p, &RegisterLedgerMoney::Account::paidOut);
        else if (ReportSaleRules::isSettledSale(doc, metadata))
            takeDocumentMoney(money, p, &RegisterLedgerMoney::Account::takings);
        else
            takeDocumentMoney(money, p, &RegisterLedgerMoney::Account::otherIn);
    }
}

// The money a bill paid, from the account it names when that is a money account, else from its
// method's (as the chart posts it).
void readBills(RegisterLedgerMoney& money, const VaultCore& store, const QString& tenant, const Span& span)
{
    for (const ExpenseBill& stored : store.getExpenseBillHeads(tenant)) {
        if (stored.status == QLatin1String("void") || !span.holdsDay(stored.expense_date)
            || !(span.holds(stored.updated_at) || stored.updated_at.trimmed().isEmpty()))
            continue;
        const ExpenseBill bill = BooksCurrency::billInBooks(stored);
        const double paid = bill.status == QLatin1String("paid")
            ? bill.total_amount
            : std::min(std::max(bill.amount_paid, 0.0), bill.total_amount);
        const double out = std::max(paid - std::max(bill.credit_offset, 0.0), 0.0);
        if (!(out > 0.001))
            continue;
        RegisterLedgerMoney::Account* from = money.accountOf(bill.paid_from_account_code);
        if (!from && bill.paid_from_account_code.trimmed().startsWith(u'2'))
            from = money.accountOf(cashAccountCodeForPaymentMethod(bill.payment_method));
        if (from)
            from->paidOut += out;
    }
}

} // namespace

RegisterLedgerMoney::Account* RegisterLedgerMoney::accountOf(const QString& code)
{
    const QString c = code.trimmed();
    return c == QLatin1String("1000") ? &cash
        : c == QLatin1String("1010")  ? &bank
        : c == QLatin1String("1020")  ? &mobile
                                      : nullptr;
}

RegisterLedgerMoney RegisterLedgerMoney::read(const VaultCore& store, const QString& tenantId,
                                              const QString& startIso, const QString& endIso)
{
    RegisterLedgerMoney money;
    if (!store.isOpen())
        return money;
    const Span span{.start = QDateTime::fromString(startIso.trimmed(), Qt::ISODateWithMs),
              .end = QDateTime::fromString(endIso.trimmed(), Qt::ISODateWithMs)};
    readDocuments(money, store, tenantId, span);
    readBills(money, store, tenantId, span);
    for (const PayrollRecord& pay : store.getPayrollRecords(tenantId))
        if (pay.status == QLatin1String("paid") && span.holds(pay.paid_at))
            money.bank.paidOut += pay.net_pay;
    for (const JournalEntry& entry : store.getJournalEntries(tenantId)) {
        const bool inPeriod = entry.created_at.trimmed().isEmpty() ? span.holdsDay(entry.entry_date)
                                                                   : span.holds(entry.created_at);
        if (!inPeriod)
            continue;
        for (const JournalLine& line : entry.lines)
            if (Account* account = money.accountOf(line.account_code)) {
                account->otherIn += line.debit;
                account->paidOut += line.credit;
            }
    }
    return money;
}

} // namespace zuvenika
