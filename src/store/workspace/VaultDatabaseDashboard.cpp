// The figures of the dashboard and the live monitor: the money taken today, the net sales of this
// month and of the last seven days, invoices of the month, what customers still owe, low stock and
// unsent changes.
#include "store/workspace/DashboardMetrics.h"
#include "store/common/FieldContexts.h"
#include "store/VaultCore.h"
#include "store/ledger/BooksCurrency.h"

#include "core/Clock.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/DocumentRows.h"
#include "store/ledger/DocumentPosting.h"
#include "store/settings/TenantConfig.h"

#include <QLocale>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr int kRecentDocuments = 8;
constexpr int kSeriesDays = 7;

// What a document adds to the sales figures: the books' net sales, the same the profit and loss
// statement counts (receipts and issued invoices, settled or not, net of VAT; credit notes taken
// off). Drafts, voids, repayments, top-ups, revenue a schedule recognises and documents that are
// no sale add nothing.
// The local calendar day of a stored time; invalid (earlier than every day) when it does not parse.
QDate localDay(const QString& createdAt)
{
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().date() : QDate();
}

} // namespace

DashboardMetrics VaultCore::computeDashboardMetrics(const QString& tenantId) const
{
    QString base = tenantConfig().base_currency.trimmed();
    if (base.isEmpty())
        base = AppConstants::defaultCurrency();
    DashboardMetrics m(base);
    const QDate today = Clock::today();
    const QDate monthStart(today.year(), today.month(), 1);
    const QDate seriesStart = today.addDays(-(kSeriesDays - 1));
    QList<CurrencyTotal> series(kSeriesDays, CurrencyTotal(base));

    m.low_stock_items = getLowStockItems(tenantId);
    m.low_stock_count = int(m.low_stock_items.size());
    m.pending_sync_count = pendingOutboxCount(tenantId);

    const auto tally = [&](const FinancialDocument& doc) {
        const QDate day = localDay(doc.created_at);
        // A document that stores its rate counts in the shop's currency at it, as the books do.
        const DocumentPosting posting = DocumentPosting::of(doc);
        const bool invoice = doc.doc_type == QLatin1String("invoice");
        if (day.isValid() && day >= monthStart) {
            BooksCurrency::addPosted(m.month_revenue, posting.sales, posting, doc);
            if (invoice)
                ++m.month_invoice_count;
        }
        BooksCurrency::addFace(m.today_revenue, documentMoneyReceivedOn(doc, today), doc);
        if (invoice)
            BooksCurrency::addFace(m.outstanding_amount, documentBalanceDue(doc), doc);
        if (day.isValid() && day >= seriesStart && day <= today)
            BooksCurrency::addPosted(series[seriesStart.daysTo(day)], posting.sales, posting, doc);
    };

    {
        QMutexLocker lock(&mutex);
        if (db) {
            // Only the rows a figure can use are read, and only their metadata is decrypted: the
            // documents from a day before the earliest window on (the day covers any zone offset of
            // the stored time), those changed since (a payment today on an older invoice) and the
            // open invoices of any date.
            const QString from = std::min(monthStart, seriesStart).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
            StatementGuard q(db,
                             "SELECT id, doc_type, status, grand_total, created_at, metadata_enc, tax_total, "
                             "payment_method, currency FROM documents WHERE tenant_id = ? AND (created_at >= ? OR "
                             "updated_at >= ? OR (doc_type = 'invoice' AND status NOT IN ('paid', 'void', 'draft')));");
            q.bindAll(tenantId, from, from);
            while (q.next()) {
                FinancialDocument doc;
                doc.id = q.text(0);
                doc.doc_type = q.text(1);
                doc.status = q.text(2);
                doc.grand_total = q.real(3);
                doc.created_at = q.text(4);
                doc.metadata = dec(kDoc, doc.id, q.text(5));
                doc.tax_total = q.real(6);
                doc.payment_method = q.text(7);
                doc.currency = q.text(8);
                tally(doc);
            }

            // The recent sales: receipts, invoices and their notes, never an order, a delivery,
            // goods received, a quotation or a statement.
            StatementGuard recent(db,
                                  QLatin1String(DocumentRows::selectColumns())
                                      + QLatin1String("WHERE tenant_id = ? AND doc_type IN ('receipt', 'invoice', "
                                                      "'debit_note', 'credit_note') ORDER BY created_at DESC LIMIT ?;"),
                                  StatementGuard::Fixed);
            recent.bindAll(tenantId, kRecentDocuments);
            while (recent.next())
                m.recent_documents.append(DocumentRows::fromRow(*this, recent));
        }
    }

    const QLocale english = QLocale::c();
    for (int i = 0; i < kSeriesDays; ++i)
        m.revenue_last_7_days.append({english.toString(seriesStart.addDays(i), QStringLiteral("ddd")), series.at(i)});
    return m;
}

} // namespace zuvenika
