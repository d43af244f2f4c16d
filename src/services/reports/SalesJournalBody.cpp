#include "services/reports/SalesJournalBody.h"

#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetDocument.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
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
    QString currency; // of the sales it adds up: a product sold in two currencies has a row each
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
    // Each document's amounts in its own currency: two currencies are never added as numbers.
    CurrencyTotal settledNet = context.total(), settledVat = context.total(), settledGross = context.total(),
                  openInvoices = context.total();
    std::map<std::pair<QString, QString>, ProductSalesTotals> products;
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
            .cells = {doc.doc_number, TypesetReportEngine::formatIsoTimestamp(doc.created_at, dayPattern), type,
                      doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : doc.customer_name,
                      voided        ? QStringLiteral("VOID")
                          : settled ? QStringLiteral("PAID")
                                    : doc.status.toUpper(),
                      context.bareIn(doc.subtotal, doc.currency), context.bareIn(doc.tax_total, doc.currency),
                      context.bareIn(doc.grand_total, doc.currency)},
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
                const QString code = doc.currency.trimmed().isEmpty() ? currency : doc.currency.trimmed().toUpper();
                ProductSalesTotals& p = products[{line.name, code}];
                p.currency = code;
                p.units += line.quantity;
                p.gross += net + line.tax_rate / 100 * net;
            }
        }
        if (!settled) {
            // What an invoice still owes, its payments and credits taken off; a draft owes nothing yet.
            if (!voided && doc.doc_type == QLatin1String("invoice") && doc.status != QLatin1String("draft"))
                openInvoices.add(documentBalanceDue(doc), doc.currency);
            continue;
        }
        // Listed, but only sales are totalled as settled.
        if (!sale)
            continue;
        ++settledCount;
        settledNet.add(doc.subtotal, doc.currency);
        settledVat.add(doc.tax_total, doc.currency);
        settledGross.add(doc.grand_total, doc.currency);
    }
    journal.rows << context.totalRows({QStringLiteral("Settled Sales Total (%1 paid)").arg(settledCount)},
                                      {{.column = 5, .total = &settledNet, .withCode = false},
                                       {.column = 6, .total = &settledVat, .withCode = false},
                                       {.column = 7, .total = &settledGross, .withCode = true}},
                                      ReportRowStyle::GrandTotal);

    ReportTable ranking;
    ranking.section = QStringLiteral("§ 2");
    ranking.title = QStringLiteral("Product Sales Performance Schedule");
    ranking.columns = {journalColumn(QStringLiteral("Product / Service Description"), 3.6, kJournalLeft, false),
                       journalColumn(QStringLiteral("Units Sold"), 1.4, kJournalRight, true),
                       journalColumn(QStringLiteral("Gross Revenue (") + currency + u')', 2.0, kJournalRight, true)};
    // Highest revenue first, a product sold in another currency weighed at the stored rate (as it
    // stands without one); equal revenues keep the name order.
    const auto weight = [&](const ProductSalesTotals& p) {
        double factor = 1;
        return context.store->findExchangeRate(p.currency, currency, &factor) ? p.gross * factor : p.gross;
    };
    std::vector<std::pair<std::pair<QString, QString>, ProductSalesTotals>> ranked(products.begin(), products.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const auto& a, const auto& b) { return weight(a.second) > weight(b.second); });
    for (const auto& [key, totals] : ranked)
        ranking.rows << ReportTableRow{.cells = {key.first, context.english.toString(totals.units, 'f', 1),
                                                 context.bareIn(totals.gross, totals.currency)},
                                       .style = ReportRowStyle::Normal,
                                       .indent = 0};
    if (ranking.rows.isEmpty())
        ranking.rows << ReportTableRow{.cells = {QStringLiteral("No itemized sales recorded in selected date range"),
                                                 QStringLiteral("0.0"), QStringLiteral("0.00")},
                                       .style = ReportRowStyle::Normal,
                                       .indent = 0};
    d.tables << journal << ranking;

    bool grossConverted = false, netConverted = false, vatConverted = false, openConverted = false;
    const QString grossText = context.cur(settledGross, &grossConverted);
    const QString netText = context.cur(settledNet, &netConverted);
    const QString vatText = context.cur(settledVat, &vatConverted);
    const QString openText = context.cur(openInvoices, &openConverted);
    d.tiles = {
        {.caption = QStringLiteral("SETTLED GROSS REVENUE"),
         .valueText = grossText,
         .note = CurrencyTotal::captioned(QStringLiteral("%1 paid documents").arg(settledCount), grossConverted),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("NET TAXABLE SALES"),
         .valueText = netText,
         .note = CurrencyTotal::captioned(QStringLiteral("Pre-tax revenue"), netConverted),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("OUTPUT VAT COLLECTED"),
         .valueText = vatText,
         .note = CurrencyTotal::captioned(QStringLiteral("Tax payable schedule"), vatConverted),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("OPEN RECEIVABLES"),
         .valueText = openText,
         .note = CurrencyTotal::captioned(QStringLiteral("Unpaid invoices in period"), openConverted),
         .positive = false,
         .alert = openInvoices.anyAboveZero()},
    };
}

} // namespace zuvenika
