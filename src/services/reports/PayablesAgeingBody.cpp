#include "services/reports/PayablesAgeingBody.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"

#include <QDate>

#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace zuvenika {

namespace {

constexpr int kPayableLeft = 129;  // left, vertically centred
constexpr int kPayableRight = 130; // right, vertically centred

struct SupplierAgeingBuckets
{
    double billed = 0;
    double paid = 0;
    double current = 0;
    double upTo30 = 0;
    double over30 = 0;
};

// A date written exactly "yyyy-MM-dd"; any other text (one with a time part, say) does not read.
// Read by hand: the pattern reader costs more than the rest of a bill's ageing.
QDate payableDateOf(const QString& text)
{
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return {};
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

void PayablesAgeingBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    const QDate today = Clock::today();
    d.reference = QStringLiteral("AP-AGE");
    d.badgeText = QStringLiteral("ACCOUNTS PAYABLE & SUPPLIER AGING SCHEDULE");
    d.title = QStringLiteral("Suppliers & Accounts Payable (A/P) Aging");
    d.subtitle = QStringLiteral("Summary of supplier bills, direct expenses, settled disbursements, and unpaid payable "
                                "aging.");
    d.periodText = QStringLiteral("Aging Computed as at ") + context.english.toString(today, u"dd MMM yyyy");

    // Payee name and currency to buckets, in the names' code-unit order: a payee billed in two
    // currencies has a row for each, as two currencies are never added as numbers.
    std::map<std::pair<QString, QString>, SupplierAgeingBuckets> payees;
    std::set<QString> names;
    CurrencyTotal openPayables = context.total(), settled = context.total(), overdue = context.total();
    // Every registered vendor has a row, under its name as stored, even with nothing owed; what it
    // was owed when it was set up is in the shop's currency.
    for (const Vendor& v : context.store->getVendors(context.tenantId)) {
        names.insert(v.name);
        SupplierAgeingBuckets& p = payees[{v.name, context.currency}];
        if (v.opening_balance > 0.005) {
            p.billed += v.opening_balance;
            p.current += v.opening_balance;
            openPayables.add(v.opening_balance, context.currency);
        }
    }
    for (const ExpenseBill& bill : context.store->getExpensesAndBills(context.tenantId, QString())) {
        if (bill.status == QLatin1String("void"))
            continue;
        QString name = bill.vendor_name.trimmed();
        if (name.isEmpty())
            name = QStringLiteral("General Suppliers & Payees");
        const QString code = bill.currency.trimmed().isEmpty() ? context.currency : bill.currency.trimmed().toUpper();
        names.insert(name);
        SupplierAgeingBuckets& p = payees[{name, code}];
        p.billed += bill.total_amount;
        const bool paidInFull = bill.status == QLatin1String("paid");
        const double paidPart = paidInFull ? bill.total_amount : bill.amount_paid;
        p.paid += paidPart;
        settled.add(paidPart, code);
        const double open = bill.total_amount - bill.amount_paid;
        if (paidInFull || open <= 0.005)
            continue;
        // A bill without a due date falls due on its own date; one whose date does not read is current.
        const QDate due = payableDateOf(bill.due_date.isEmpty() ? bill.expense_date : bill.due_date);
        const qint64 daysOverdue = due.isValid() ? due.daysTo(today) : 0;
        if (daysOverdue < 1) {
            p.current += open;
        } else {
            (daysOverdue <= 30 ? p.upTo30 : p.over30) += open;
            overdue.add(open, code);
        }
        openPayables.add(open, code);
    }

    // A vendor owed nothing in the shop's currency keeps its empty row only when it has no other.
    std::map<QString, int> rowsOf;
    for (const auto& entry : payees)
        ++rowsOf[entry.first.first];
    std::erase_if(payees, [&](const auto& entry) {
        const SupplierAgeingBuckets& p = entry.second;
        return rowsOf[entry.first.first] > 1 && entry.first.second == context.currency && std::abs(p.billed) <= 0.005
            && std::abs(p.paid) <= 0.005;
    });

    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Supplier Payable Balances & Due-Date Aging");
    t.columns = {{QStringLiteral("Supplier / Payee Name"), 2.6, kPayableLeft, false},
                 {QStringLiteral("Total Billed"), 1.4, kPayableRight, true},
                 {QStringLiteral("Amount Paid"), 1.4, kPayableRight, true},
                 {QStringLiteral("Current"), 1.3, kPayableRight, true},
                 {QStringLiteral("1–30 Days"), 1.3, kPayableRight, true},
                 {QStringLiteral("31+ Days"), 1.3, kPayableRight, true},
                 {QStringLiteral("Payable Balance"), 1.5, kPayableRight, true}};
    for (const auto& [key, p] : payees)
        t.rows << context.amountRow(key.first, key.second,
                                    {p.billed, p.paid, p.current, p.upTo30, p.over30, p.current + p.upTo30 + p.over30});
    CurrencyTotal billed = openPayables;
    billed.add(settled);
    t.rows << context.totalRows({QStringLiteral("Total Accounts Payable (A/P)")},
                                {{.column = 1, .total = &billed, .withCode = false},
                                 {.column = 2, .total = &settled, .withCode = false},
                                 {.column = 6, .total = &openPayables, .withCode = true}},
                                ReportRowStyle::GrandTotal);
    d.tables << t;

    bool settledConverted = false, openConverted = false, overdueConverted = false;
    const QString settledText = context.cur(settled, &settledConverted);
    const QString openText = context.cur(openPayables, &openConverted);
    const QString overdueText = context.cur(overdue, &overdueConverted);

    d.tiles = {
        {.caption = QStringLiteral("REGISTERED SUPPLIERS"),
         .valueText = QString::number(names.size()),
         .note = QStringLiteral("Active vendor accounts"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("SETTLED DISBURSEMENTS"),
         .valueText = settledText,
         .note = CurrencyTotal::captioned(QStringLiteral("Paid bills & expenses"), settledConverted),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("OPEN PAYABLES (A/P)"),
         .valueText = openText,
         .note = CurrencyTotal::captioned(QStringLiteral("Unpaid supplier bills"), openConverted),
         .positive = false,
         .alert = openPayables.anyAboveZero()},
        {.caption = QStringLiteral("OVERDUE BILLS"),
         .valueText = overdueText,
         .note = CurrencyTotal::captioned(QStringLiteral("Past supplier due date"), overdueConverted),
         .positive = false,
         .alert = overdue.anyAboveZero()},
    };
}

} // namespace zuvenika
