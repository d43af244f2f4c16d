#include "services/reports/ReceivablesAgeingBody.h"

#include "core/Clock.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultDatabase.h"
#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <map>

namespace zuvenika {

namespace {

constexpr int kAgeingLeft = 129;  // left, vertically centred
constexpr int kAgeingRight = 130; // right, vertically centred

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
    if (!receipt)
        return doc.status != QLatin1String("draft");
    if (isWalletTopUpReceipt(doc))
        return false;
    return json::anyToText(ReportSaleRules::metadataOf(doc).value(QLatin1String("deferred_schedule_id"))).isEmpty();
}

ReportTableColumn ageingColumn(const QString& title, double weight, int alignment, bool monospace)
{
    return {.title = title, .weight = weight, .alignment = alignment, .monospace = monospace};
}

} // namespace

void ReceivablesAgeingBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    const QDate today = Clock::today();
    d.reference = QStringLiteral("CRM-AGE");
    d.badgeText = QStringLiteral("ACCOUNTS RECEIVABLE AGING SCHEDULE");
    d.title = QStringLiteral("Customer Statements & Receivables Aging");
    d.subtitle = QStringLiteral("Summary of billed amounts, settled payments (including partial installments), and "
                                "overdue invoice aging.");
    d.periodText = QStringLiteral("Aging Computed as at ") + context.english.toString(today, u"dd MMM yyyy");

    std::map<QString, CustomerAgeingBuckets> customers;
    double billedTotal = 0, settledTotal = 0, outstanding = 0, overdue = 0;
    for (const FinancialDocument& doc : context.store->getDocuments(context.tenantId, QString())) {
        if (!billsTheCustomer(doc))
            continue;
        QString name = doc.customer_name.trimmed();
        if (name.isEmpty())
            name = QStringLiteral("Walk-in / Cash Customers");
        CustomerAgeingBuckets& c = customers[name];
        c.billed += doc.grand_total;
        billedTotal += doc.grand_total;
        // Settled by money or by a credit note: billed, settled and due add up for every row.
        const double money = documentMoneyReceived(doc);
        const double settled = std::min(money + documentCreditApplied(doc), doc.grand_total);
        const double due = documentBalanceDue(doc);
        c.settled += settled;
        settledTotal += settled;
        if (due <= 0.005)
            continue;
        const QDate day = QDateTime::fromString(doc.created_at.trimmed(), Qt::ISODateWithMs).toLocalTime().date();
        const qint64 days = day.isValid() ? day.daysTo(today) : 0;
        if (days < 31) {
            c.upTo30 += due;
        } else {
            (days < 61 ? c.upTo60 : c.over60) += due;
            overdue += due;
        }
        outstanding += due;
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
    for (const auto& [name, c] : customers)
        t.rows << ReportTableRow{.cells = {name, context.bare(c.billed), context.bare(c.settled),
                                           context.bare(c.upTo30), context.bare(c.upTo60), context.bare(c.over60),
                                           context.bare(c.upTo30 + c.upTo60 + c.over60)},
                                 .style = ReportRowStyle::Normal,
                                 .indent = 0};
    t.rows << ReportTableRow{.cells = {QStringLiteral("Total Accounts Receivable"),
                                       context.bare(billedTotal), context.bare(settledTotal), QString(),
                                       QString(), QString(), context.cur(outstanding)},
                             .style = ReportRowStyle::GrandTotal,
                             .indent = 0};
    d.tables << t;

    d.tiles = {
        {.caption = QStringLiteral("ACTIVE CLIENT ACCOUNTS"),
         .valueText = QString::number(customers.size()),
         .note = QStringLiteral("With billing history"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("SETTLED COLLECTIONS"),
         .valueText = context.cur(settledTotal),
         .note = QStringLiteral("Paid & partial collections"),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("OUTSTANDING RECEIVABLES"),
         .valueText = context.cur(outstanding),
         .note = QStringLiteral("Unpaid invoice balance"),
         .positive = false,
         .alert = outstanding > 0},
        {.caption = QStringLiteral("OVERDUE > 30 DAYS"),
         .valueText = context.cur(overdue),
         .note = QStringLiteral("Priority follow-up"),
         .positive = false,
         .alert = overdue > 0},
    };
}

} // namespace zuvenika
