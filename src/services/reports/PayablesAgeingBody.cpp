#include "services/reports/PayablesAgeingBody.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultDatabase.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"

#include <QDate>

#include <map>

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

    // Payee name to buckets, in the names' code-unit order.
    std::map<QString, SupplierAgeingBuckets> payees;
    double openPayables = 0, settled = 0, overdue = 0;
    // Every registered vendor has a row, under its name as stored, even with nothing owed.
    for (const Vendor& v : context.store->getVendors(context.tenantId)) {
        SupplierAgeingBuckets& p = payees[v.name];
        if (v.opening_balance > 0.005) {
            p.billed += v.opening_balance;
            p.current += v.opening_balance;
            openPayables += v.opening_balance;
        }
    }
    for (const ExpenseBill& bill : context.store->getExpensesAndBills(context.tenantId, QString())) {
        if (bill.status == QLatin1String("void"))
            continue;
        QString name = bill.vendor_name.trimmed();
        if (name.isEmpty())
            name = QStringLiteral("General Suppliers & Payees");
        SupplierAgeingBuckets& p = payees[name];
        p.billed += bill.total_amount;
        const bool paidInFull = bill.status == QLatin1String("paid");
        const double paidPart = paidInFull ? bill.total_amount : bill.amount_paid;
        p.paid += paidPart;
        settled += paidPart;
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
            overdue += open;
        }
        openPayables += open;
    }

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
    for (const auto& [name, p] : payees)
        t.rows << ReportTableRow{.cells = {name, context.bare(p.billed), context.bare(p.paid), context.bare(p.current),
                                           context.bare(p.upTo30), context.bare(p.over30),
                                           context.bare(p.current + p.upTo30 + p.over30)},
                                 .style = ReportRowStyle::Normal,
                                 .indent = 0};
    t.rows << ReportTableRow{.cells = {QStringLiteral("Total Accounts Payable (A/P)"),
                                       context.bare(openPayables + settled), context.bare(settled), QString(),
                                       QString(), QString(), context.cur(openPayables)},
                             .style = ReportRowStyle::GrandTotal,
                             .indent = 0};
    d.tables << t;

    d.tiles = {
        {.caption = QStringLiteral("REGISTERED SUPPLIERS"),
         .valueText = QString::number(payees.size()),
         .note = QStringLiteral("Active vendor accounts"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("SETTLED DISBURSEMENTS"),
         .valueText = context.cur(settled),
         .note = QStringLiteral("Paid bills & expenses"),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("OPEN PAYABLES (A/P)"),
         .valueText = context.cur(openPayables),
         .note = QStringLiteral("Unpaid supplier bills"),
         .positive = false,
         .alert = openPayables > 0},
        {.caption = QStringLiteral("OVERDUE BILLS"),
         .valueText = context.cur(overdue),
         .note = QStringLiteral("Past supplier due date"),
         .positive = false,
         .alert = overdue > 0},
    };
}

} // namespace zuvenika
