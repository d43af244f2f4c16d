#include "services/reports/SalesJournalBody.h"

#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <vector>

namespace zuvenika {

namespace {

constexpr int kJournalLeft = 129;  // left, vertically centred
constexpr int kJournalRight = 130; // right, vertically centred

struct ProductSalesTotals
{
    double units = 0;
    double gross = 0;
};

ReportTableColumn journalColumn(const QString& title, double weight, int alignment, bool monospace)
{
    return {.title = title, .weight = weight, .alignment = alignment, .monospace = monospace};
}

// A document whose time does not read belongs to every period.
bool inJournalPeriod(const FinancialDocument& doc, const QDate& from, const QDate& to)
{
    const QDate day = QDateTime::fromString(doc.created_at.trimmed(), Qt::ISODateWithMs).toLocalTime().date();
    return !day.isValid() || (from <= day && day <= to);
}

} // namespace

void SalesJournalBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    const QString currency = context.currency;
    const QString dayPattern = QStringLiteral("dd MMM yyyy");
    d.reference = QStringLiteral("FIN-JNL");
    d.badgeText = QStringLiteral("ANALYTICAL SALES & VAT JOURNAL");
    d.title = QStringLiteral("Sales, Invoices & Output Tax Register");
    d.subtitle =
        QStringLiteral("Chronological schedule of issued receipts, tax invoices, credit notes, and product revenue.");
    d.periodText = QStringLiteral("%1  to  %2")
                       .arg(context.english.toString(context.from, dayPattern),
                            context.english.toString(context.to, dayPattern));

    ReportTable journal;
    journal.section = QStringLiteral("§ 1");
    journal.title = QStringLiteral("Chronological Document & Receipt Register");
    journal.columns = {journalColumn(QStringLiteral("Doc Number"), 1.4, kJournalLeft, true),
                       journalColumn(QStringLiteral("Date"), 1.2, kJournalLeft, true),
                       journalColumn(QStringLiteral("Type"), 1.1, kJournalLeft, false),
                       journalColumn(QStringLiteral("Customer"), 2.1, kJournalLeft, false),
                       journalColumn(QStringLiteral("Status"), 1.0, kJournalLeft, false),
                       journalColumn(QStringLiteral("Net"), 1.3, kJournalRight, true),
                       journalColumn(QStringLiteral("VAT"), 1.1, kJournalRight, true),
                       journalColumn(QStringLiteral("Total (") + currency + u')', 1.5, kJournalRight, true)};

    int settledCount = 0;
    double settledNet = 0, settledVat = 0, settledGross = 0, openInvoices = 0;
    std::map<QString, ProductSalesTotals> products;
    for (const FinancialDocument& doc : context.store->getDocuments(context.tenantId, QString())) {
        // A sales journal lists sales and their notes only: an order, goods received, a quotation, a
        // pro-forma, a delivery, a voucher or a statement is never a row, a share or a total here.
        if (!isSalesDocumentType(doc.doc_type) || !inJournalPeriod(doc, context.from, context.to))
            continue;
        const bool voided = doc.status == QLatin1String("void");
        const bool settled = doc.doc_type == QLatin1String("receipt") || doc.status == QLatin1String("paid");
        QString type = doc.doc_type.toUpper();
        type.replace(u'_', u' ');
        journal.rows << ReportTableRow{
            .cells = {doc.doc_number,
                      TypesetReportEngine::formatIsoTimestamp(doc.created_at, dayPattern), type,
                      doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : doc.customer_name,
                      voided ? QStringLiteral("VOID") : settled ? QStringLiteral("PAID") : doc.status.toUpper(),
                      context.bare(doc.subtotal), context.bare(doc.tax_total), context.bare(doc.grand_total)},
            .style = ReportRowStyle::Normal,
            .indent = 0};
        // Only sales count: not a credit note or a purchase order that was paid, nor money taken on
        // account; and a draft is no sale yet.
        const bool sale = doc.status != QLatin1String("draft") && ReportSaleRules::isSale(doc, ReportSaleRules::metadataOf(doc));
        // The products sold are those of every sale the journal lists, settled or owed: goods sold
        // on credit were sold in the period all the same.
        if (sale) {
            for (const DocumentLineItem& line : doc.line_items) {
                const double net = line.quantity * line.unit_price * (1 - line.discount_percent / 100);
                ProductSalesTotals& p = products[line.name];
                p.units += line.quantity;
                p.gross += net + line.tax_rate / 100 * net;
            }
        }
        if (!settled) {
            // What an invoice still owes, its payments and credits taken off; a draft owes nothing yet.
            if (!voided && doc.doc_type == QLatin1String("invoice") && doc.status != QLatin1String("draft"))
                openInvoices += documentBalanceDue(doc);
            continue;
        }
        // Listed, but only sales are totalled as settled.
        if (!sale)
            continue;
        ++settledCount;
        settledNet += doc.subtotal;
        settledVat += doc.tax_total;
        settledGross += doc.grand_total;
    }
    journal.rows << ReportTableRow{.cells = {QStringLiteral("Settled Sales Total (%1 paid)").arg(settledCount),
                                             QString(), QString(), QString(), QString(), context.bare(settledNet),
                                             context.bare(settledVat), context.cur(settledGross)},
                                   .style = ReportRowStyle::GrandTotal,
                                   .indent = 0};

    ReportTable ranking;
    ranking.section = QStringLiteral("§ 2");
    ranking.title = QStringLiteral("Product Sales Performance Schedule");
    ranking.columns = {journalColumn(QStringLiteral("Product / Service Description"), 3.6, kJournalLeft, false),
                       journalColumn(QStringLiteral("Units Sold"), 1.4, kJournalRight, true),
                       journalColumn(QStringLiteral("Gross Revenue (") + currency + u')', 2.0, kJournalRight, true)};
    // Highest revenue first; equal revenues keep the name order.
    std::vector<std::pair<QString, ProductSalesTotals>> ranked(products.begin(), products.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second.gross > b.second.gross; });
    for (const auto& [name, totals] : ranked)
        ranking.rows << ReportTableRow{
            .cells = {name, context.english.toString(totals.units, 'f', 1), context.bare(totals.gross)},
            .style = ReportRowStyle::Normal,
            .indent = 0};
    if (ranking.rows.isEmpty())
        ranking.rows << ReportTableRow{.cells = {QStringLiteral("No itemized sales recorded in selected date range"),
                                                 QStringLiteral("0.0"), QStringLiteral("0.00")},
                                       .style = ReportRowStyle::Normal,
                                       .indent = 0};
    d.tables << journal << ranking;

    d.tiles = {
        {.caption = QStringLiteral("SETTLED GROSS REVENUE"),
         .valueText = context.cur(settledGross),
         .note = QStringLiteral("%1 paid documents").arg(settledCount),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("NET TAXABLE SALES"),
         .valueText = context.cur(settledNet),
         .note = QStringLiteral("Pre-tax revenue"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("OUTPUT VAT COLLECTED"),
         .valueText = context.cur(settledVat),
         .note = QStringLiteral("Tax payable schedule"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("OPEN RECEIVABLES"),
         .valueText = context.cur(openInvoices),
         .note = QStringLiteral("Unpaid invoices in period"),
         .positive = false,
         .alert = openInvoices > 0},
    };
}

} // namespace zuvenika
