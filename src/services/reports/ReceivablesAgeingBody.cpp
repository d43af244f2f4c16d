/*
 * Ages what customers owe by walking the stored documents once, dropping those that bill nobody,
 * and adding each remaining one to a bucket row keyed by customer name and currency. The same loop
 * feeds four currency-aware totals, so the table's rows, its total line and the tiles rest on the
 * same documents. Age runs from the day a document was created, in local time, to today. Only
 * after the loop are the rows, the total line and the tiles written into the document.
 */
#include "services/reports/ReceivablesAgeingBody.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace zuvenika {

namespace {

constexpr int kAgeingLeft = 129;  // left, vertically centred
constexpr int kAgeingRight = 130; // right, vertically centred

// One table row in a single currency. The three age fields split the unpaid part without overlap,
// so their sum is the balance due; all start at zero because the map creates a row on first use
// and then adds to it.
struct CustomerAgeingBuckets
{
    double billed = 0;
    double settled = 0;
    double upTo30 = 0;
    double upTo60 = 0;
    double over60 = 0;
};

// An invoice or a receipt that bills the customer. A draft bills nothing yet; a wallet top-up is
// billed by the wallet sale that spends it, a retainer by the revenue as it is recognised.
bool billsTheCustomer(const FinancialDocument& doc)
{
    const bool receipt = doc.doc_type == QLatin1String("receipt");
    if (!receipt && doc.doc_type != QLatin1String("invoice"))
        return false;
    if (doc.status == QLatin1String("void"))
        return false;
    // Invoices are decided here; the wallet and retainer checks below apply to receipts alone.
    if (!receipt)
        return doc.status != QLatin1String("draft");
    if (isWalletTopUpReceipt(doc))
        return false;
    // A receipt whose metadata names a deferred schedule is a retainer and is left out.
    return json::anyToText(ReportSaleRules::metadataOf(doc).value(QLatin1String("deferred_schedule_id"))).isEmpty();
}

ReportTableColumn ageingColumn(const QString& title, double weight, int alignment, bool monospace)
{
    return {.title = title, .weight = weight, .alignment = alignment, .monospace = monospace};
}

} // namespace

void ReceivablesAgeingBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    // Read once, so the heading and every age use the same day even if the run passes midnight.
    const QDate today = Clock::today();
    d.reference = QStringLiteral("CRM-AGE");
    d.badgeText = QStringLiteral("ACCOUNTS RECEIVABLE AGING SCHEDULE");
    d.title = QStringLiteral("Customer Statements & Receivables Aging");
    d.subtitle = QStringLiteral("Summary of billed amounts, settled payments (including partial installments), and "
                                "overdue invoice aging.");
    d.periodText = QStringLiteral("Aging Computed as at ") + context.english.toString(today, u"dd MMM yyyy");

    // A customer's row for each currency it was billed in: two currencies are never added as numbers.
    std::map<std::pair<QString, QString>, CustomerAgeingBuckets> customers;
    // Kept apart from the rows because a customer billed in two currencies has two rows but counts
    // as one account in the first tile.
    std::set<QString> names;
    CurrencyTotal billedTotal = context.total(), settledTotal = context.total(), outstanding = context.total(),
                  overdue = context.total();
    for (const FinancialDocument& doc : context.store->getDocuments(context.tenantId, QString())) {
        if (!billsTheCustomer(doc))
            continue;
        // Grouping is by trimmed name: spaces around a name do not split a customer, a difference
        // in letter case does. Documents with a blank name share one row.
        QString name = doc.customer_name.trimmed();
        if (name.isEmpty())
            name = QStringLiteral("Walk-in / Cash Customers");
        // Codes are trimmed and put in upper case so that "usd" and "USD" meet in one row; a blank
        // code means the shop's currency.
        const QString code = doc.currency.trimmed().isEmpty() ? context.currency : doc.currency.trimmed().toUpper();
        names.insert(name);
        CustomerAgeingBuckets& c = customers[{name, code}];
        c.billed += doc.grand_total;
        billedTotal.add(doc.grand_total, code);
        // Settled by money or by a credit note: billed, settled and due add up for every row.
        const double money = documentMoneyReceived(doc);
        // Capped at the billed amount: 1200 received on a document of 1000 settles 1000, so an
        // overpayment cannot make a row show more settled than billed.
        const double settled = std::min(money + documentCreditApplied(doc), doc.grand_total);
        const double due = documentBalanceDue(doc);
        c.settled += settled;
        settledTotal.add(settled, code);
        // A paid document leaves the loop only here, after its billed and settled amounts were
        // counted; it just has nothing to age.
        if (due <= 0.005)
            continue;
        // Converted to local time before the date is taken, as days are counted on the shop's
        // calendar: at UTC+3, a document of 22:30 UTC on 1 March belongs to 2 March. A time that
        // does not read gives age 0, so its debt stays in the youngest bucket and is not lost.
        const QDate day = QDateTime::fromString(doc.created_at.trimmed(), Qt::ISODateWithMs).toLocalTime().date();
        const qint64 days = day.isValid() ? day.daysTo(today) : 0;
        // The limits are whole days: 30 falls in the first bucket, 31 and 60 in the second, 61 in
        // the third. A date in the future gives a negative age and lands in the first.
        if (days < 31) {
            c.upTo30 += due;
        } else {
            (days < 61 ? c.upTo60 : c.over60) += due;
            // Overdue here means older than 30 days from the document's own date; no due date is
            // consulted.
            overdue.add(due, code);
        }
        outstanding.add(due, code);
    }

    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Client Billing & Receivables Aging Schedule");
    t.columns = {ageingColumn(QStringLiteral("Customer / Account Name"), 2.6, kAgeingLeft, false),
                 ageingColumn(QStringLiteral("Total Billed"), 1.4, kAgeingRight, true),
                 ageingColumn(QStringLiteral("Settled"), 1.4, kAgeingRight, true),
                 ageingColumn(QStringLiteral("0–30 Days"), 1.3, kAgeingRight, true),
                 ageingColumn(QStringLiteral("31–60 Days"), 1.3, kAgeingRight, true),
                 ageingColumn(QStringLiteral("61+ Days"), 1.3, kAgeingRight, true),
                 ageingColumn(QStringLiteral("Balance Due"), 1.5, kAgeingRight, true)};
    // The map orders by name and then currency, so the rows of one customer stand together. The
    // six amounts must follow the order of the columns after the name; the last is summed from the
    // buckets.
    for (const auto& [key, c] : customers)
        t.rows << context.amountRow(
            key.first, key.second, {c.billed, c.settled, c.upTo30, c.upTo60, c.over60, c.upTo30 + c.upTo60 + c.over60});
    // Columns are numbered from 0, the name being 0. Only billed, settled and balance are
    // totalled; the three age columns are given no total.
    t.rows << context.totalRows({QStringLiteral("Total Accounts Receivable")},
                                {{.column = 1, .total = &billedTotal, .withCode = false},
                                 {.column = 2, .total = &settledTotal, .withCode = false},
                                 {.column = 6, .total = &outstanding, .withCode = true}},
                                ReportRowStyle::GrandTotal);
    d.tables << t;

    // The texts are made before the tiles because each cur call also reports through its flag
    // whether a conversion took place, and the tile's note needs that answer.
    bool settledConverted = false, outstandingConverted = false, overdueConverted = false;
    const QString settledText = context.cur(settledTotal, &settledConverted);
    const QString outstandingText = context.cur(outstanding, &outstandingConverted);
    const QString overdueText = context.cur(overdue, &overdueConverted);

    // The third tile covers every unpaid balance, the fourth just the part past 30 days, so the
    // fourth amount is contained in the third. Each raises its alert as soon as its own total has
    // anything above zero.
    d.tiles = {
        {.caption = QStringLiteral("ACTIVE CLIENT ACCOUNTS"),
         .valueText = QString::number(names.size()),
         .note = QStringLiteral("With billing history"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("SETTLED COLLECTIONS"),
         .valueText = settledText,
         .note = CurrencyTotal::captioned(QStringLiteral("Paid & partial collections"), settledConverted),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("OUTSTANDING RECEIVABLES"),
         .valueText = outstandingText,
         .note = CurrencyTotal::captioned(QStringLiteral("Unpaid invoice balance"), outstandingConverted),
         .positive = false,
         .alert = outstanding.anyAboveZero()},
        {.caption = QStringLiteral("OVERDUE > 30 DAYS"),
         .valueText = overdueText,
         .note = CurrencyTotal::captioned(QStringLiteral("Priority follow-up"), overdueConverted),
         .positive = false,
         .alert = overdue.anyAboveZero()},
    };
}

} // namespace zuvenika
