// What each KPI mode selects and the four tiles it shows.
#include "dialogs/kpi/KpiBreakdown.h"

#include "core/MoneyText.h"
#include "store/common/JsonFields.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/SaleDocuments.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/DocumentPosting.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zuvenika {

namespace {

// Both endings carry their own leading space, as in " sale" and " sales". Only a count of exactly
// 1 takes the singular, so an empty selection reads "0 sales".
QString countWith(qsizetype count, const char* one, const char* many)
{
    return QString::number(count) + QLatin1String(count == 1 ? one : many);
}

bool isCashMethod(const QString& method)
{
    // A document with no payment method counts as cash, and so does any text containing the word,
    // in any case. The answer is a plain yes or no, so salesTiles puts each document in exactly
    // one of its two sums.
    const QString m = method.trimmed().toLower();
    return m.isEmpty() || m.contains(QLatin1String("cash"));
}

bool isSettled(const FinancialDocument& doc)
{
    // A receipt is settled by its type alone, whatever its status says. An invoice has to reach
    // "paid".
    return doc.status == QLatin1String("paid") || doc.doc_type == QLatin1String("receipt");
}

// The figures of a total on one line, for a caption ("KES 1,200 · UGX 54,000").
const CurrencyTotal::Look kOneLine{.separator = QStringLiteral(" · ")};

// The tiles of today's, this month's and all paid sales; amountOf is what a document counts for
// (its total, or the money it brought in today). Each document's amounts are kept in its own
// currency: two currencies are never added as numbers.
void salesTiles(KpiBreakdown& b, const QString& currency, const CurrencyTotal::RateOf& rateOf,
                const std::function<double(const FinancialDocument&)>& amountOf)
{
    // Each total keeps its amounts by currency and is turned into text only once all the documents
    // are in. The last one, count, holds numbers of sales rather than money, which gives the
    // average below a divisor for each currency.
    CurrencyTotal grand(currency), tax(currency), net(currency), cash(currency), other(currency), count(currency);
    for (const FinancialDocument& d : std::as_const(b.documents)) {
        // The amount depends on the mode. For today's sales it is the money received today, so an
        // invoice of 1,000 with 400 paid today counts as 400; the other modes pass the document's
        // grand total.
        const double amount = amountOf(d);
        grand.add(amount, d.currency);
        tax.add(d.tax_total, d.currency);
        net.add(amount - d.tax_total, d.currency);
        (isCashMethod(d.payment_method) ? cash : other).add(amount, d.currency);
        count.add(1, d.currency);
    }
    const qsizetype n = b.documents.size();
    const CurrencyTotal::Shown total = grand.shown(rateOf);
    // The average sale: of the one figure, or each currency's over its own sales.
    QString average;
    // With one figure for everything, the average is that figure over all n documents: 1,200 over
    // 4 sales gives 300. The test on n keeps an empty period from dividing by zero.
    if (total.oneFigure) {
        average = moneyText(n > 0 ? total.value / double(n) : 0.0, {.currency = currency});
    } else {
        // Without a common figure, each currency is averaged over its own sales only: KES 3,000
        // from 3 sales and UGX 54,000 from 2 give KES 1,000 and UGX 27,000. Dividing by n would
        // mix the counts of different currencies.
        CurrencyTotal each(currency);
        for (const QString& code : grand.currencies())
            if (count.amountIn(code) > 0)
                each.add(grand.amountIn(code) / count.amountIn(code), code);
        // The averages are shown with an empty rate function because they stand for separate
        // currencies, and on one line because they go into a caption.
        average = each.shown(CurrencyTotal::RateOf{}, kOneLine).text;
    }
    // For the month's revenue, ofDocuments replaces this first tile after the call; the other
    // three stay as they are set here.
    b.tiles[0] = {QStringLiteral("Total Revenue"), total.text,
                  CurrencyTotal::captioned(QStringLiteral("Paid sales & settled invoices"), total.converted)};
    b.tiles[1] = {QStringLiteral("Transactions"), countWith(n, " sale", " sales"),
                  n == 0 ? QStringLiteral("No paid sales in period") : QStringLiteral("Avg %1").arg(average)};
    CurrencyTotal::Look whole{.decimals = 0};
    // The cash figure is written before the separator changes, so its currencies stay on separate
    // lines and the split on the line break below can mark each one with " Cash". The other figure
    // goes into a caption and needs the one-line separator. Swapping these steps would put one "
    // Cash" after the whole row of currencies.
    const CurrencyTotal::Shown cashShown = cash.shown(rateOf, whole);
    whole.separator = kOneLine.separator;
    const CurrencyTotal::Shown otherShown = other.shown(rateOf, whole);
    // Each currency's line says what it is.
    b.tiles[2] = {QStringLiteral("Cash vs M-Pesa / Card"),
                  cashShown.text.split(u'\n').join(QStringLiteral(" Cash\n")) + QStringLiteral(" Cash"),
                  otherShown.text + QStringLiteral(" M-Pesa / Card / Bank")};
    const CurrencyTotal::Shown taxShown = tax.shown(rateOf);
    b.tiles[3] = {QStringLiteral("VAT / Tax Included"), taxShown.text,
                  QStringLiteral("Net ex-tax: ")
                      + net.shown(rateOf, {.noneBelowZero = true, .separator = kOneLine.separator}).text};
}

// The one VAT figure the statements give: the output VAT of the sales as the books count them
// (settled or not, credit notes taken off) less the input VAT of the bills (in the shop's
// currency); each document's VAT in its own currency.
void taxTiles(KpiBreakdown& b, const QString& currency, double inputVat, const CurrencyTotal::RateOf& rateOf)
{
    CurrencyTotal output(currency);
    for (const FinancialDocument& d : std::as_const(b.documents)) {
        // The VAT comes from the document's posting and not from its tax_total, so this tile
        // follows the same rule by which ofDocuments selected the documents.
        const DocumentPosting posting = DocumentPosting::of(d);
        BooksCurrency::addPosted(output, posting.salesTax, posting, d);
    }
    // A copy is taken so that the input VAT comes off the payable figure only, while output stays
    // whole for its own tile. An output of 1,600 and an input of 600 show as 1,000 payable, 1,600
    // output and 600 input.
    CurrencyTotal payable = output;
    // The input VAT is already in the shop's currency, so it is taken off that currency's amount
    // and leaves the others alone. When the bills carry more VAT than the sales, this sum goes
    // below zero.
    payable.add(-inputVat, currency);
    const CurrencyTotal::Shown payableShown = payable.shown(rateOf);
    const CurrencyTotal::Shown outputShown = output.shown(rateOf);
    b.tiles[0] = {QStringLiteral("VAT Payable"), payableShown.text,
                  CurrencyTotal::captioned(QStringLiteral("Output VAT less input VAT"), payableShown.converted)};
    b.tiles[1] = {
        QStringLiteral("Output VAT"), outputShown.text,
        CurrencyTotal::captioned(QStringLiteral("On sales, settled or not, less credit notes"), outputShown.converted)};
    b.tiles[2] = {QStringLiteral("Input VAT"), moneyText(inputVat, {.currency = currency}),
                  QStringLiteral("On recorded bills & expenses")};
    b.tiles[3] = {QStringLiteral("Taxed Documents"), QString::number(b.documents.size()) + QStringLiteral(" docs"),
                  QStringLiteral("Sales documents carrying VAT")};
}

void unpaidTiles(KpiBreakdown& b, const QString& currency, const CurrencyTotal::RateOf& rateOf)
{
    CurrencyTotal balance(currency);
    // Only the sent invoices are counted. The drafts are the remainder, n - sent, which holds
    // because ofDocuments lets nothing but "sent" and "draft" into this mode; another status
    // admitted there would be shown as a draft.
    int sent = 0;
    QSet<QString> accounts;
    for (const FinancialDocument& d : std::as_const(b.documents)) {
        balance.add(d.grand_total, d.currency);
        if (d.status == QLatin1String("sent"))
            ++sent;
        // Names are compared trimmed and in lower case, so "Jane " and "jane" are one customer.
        // All documents without a name share one entry, so together they add a single client to
        // the count.
        const QString key = d.customer_name.trimmed().toLower();
        accounts.insert(key.isEmpty() ? QStringLiteral("Walk-in") : key);
    }
    const qsizetype n = b.documents.size();
    const CurrencyTotal::Shown due = balance.shown(rateOf);
    b.tiles[0] = {QStringLiteral("Total Balance Due"), due.text,
                  CurrencyTotal::captioned(QStringLiteral("Awaiting customer settlement"), due.converted)};
    b.tiles[1] = {QStringLiteral("Open Invoices"), countWith(n, " invoice", " invoices"),
                  QStringLiteral("Unsettled billing documents")};
    b.tiles[2] = {QStringLiteral("Sent vs Draft"), QStringLiteral("%1 sent · %2 draft").arg(sent).arg(n - sent),
                  QStringLiteral("Invoice dispatch status")};
    b.tiles[3] = {QStringLiteral("Customers Owing"), countWith(accounts.size(), " client", " clients"),
                  QStringLiteral("Distinct customer accounts")};
}

void valuationTiles(KpiBreakdown& b, const QString& currency, const CurrencyTotal::RateOf& rateOf)
{
    // Cost is kept in the shop's currency, a selling price in the item's own: two currencies are never
    // added as numbers.
    CurrencyTotal cost(currency), retail(currency), profit(currency);
    for (const InventoryItem& it : std::as_const(b.items)) {
        // Stock below zero counts as none. Otherwise an item sold beyond its recorded stock would
        // take value off the other items in all three totals.
        const double q = std::max(it.stock_qty, 0.0);
        cost.add(q * it.cost_price, currency);
        retail.add(q * it.unit_price, it.currency);
        // Profit is built as the selling value plus a negative cost, each in its own currency, and
        // is brought together only when shown. With 10 in stock, a cost of 60 and a price of 100
        // in the same currency, cost is 600, retail 1,000 and profit 400.
        profit.add(q * it.unit_price, it.currency);
        profit.add(-q * it.cost_price, currency);
    }
    const CurrencyTotal::Shown atCost = cost.shown(rateOf);
    const CurrencyTotal::Shown atPrice = retail.shown(rateOf);
    const CurrencyTotal::Shown margin = profit.shown(rateOf);
    b.tiles[0] = {QStringLiteral("Active Catalog"), QString::number(b.items.size()) + QStringLiteral(" products"),
                  QStringLiteral("Tracked in current workspace")};
    b.tiles[1] = {QStringLiteral("Value at Buying Cost"), atCost.text,
                  CurrencyTotal::captioned(QStringLiteral("Capital tied in stock"), atCost.converted)};
    b.tiles[2] = {QStringLiteral("Value at Selling Price"), atPrice.text,
                  CurrencyTotal::captioned(QStringLiteral("Projected gross retail value"), atPrice.converted)};
    // A percentage needs both profit and selling value as single figures; with several currencies
    // there is nothing to divide, and the caption says so instead. A profit of 400 on 1,000 gives
    // 40.0%. A selling value of zero gives 0.0% and avoids the division.
    const QString marginText =
        !margin.oneFigure || !atPrice.oneFigure
            ? QStringLiteral("Estimated margin in each currency")
            : QStringLiteral("Estimated %1% gross margin")
                  .arg(QString::number(atPrice.value > 0 ? margin.value / atPrice.value * 100.0 : 0.0, 'f', 1));
    b.tiles[3] = {QStringLiteral("Potential Profit"), margin.text,
                  CurrencyTotal::captioned(marginText, margin.converted)};
}

void lowStockTiles(KpiBreakdown& b, const QString& currency, const CurrencyTotal::RateOf& rateOf)
{
    int out = 0;
    double suggested = 0;
    CurrencyTotal restockCost(currency);
    for (const InventoryItem& it : std::as_const(b.items)) {
        const double s = it.stock_qty;
        const double t = it.low_stock_threshold;
        // Without a buying price the item is costed at 65 % of its selling price.
        // A buying price is in the shop's currency, a selling price in the item's.
        const bool costed = it.cost_price > 0;
        const double unitCost = costed ? it.cost_price : it.unit_price * 0.65;
        // The target is the larger of twice the threshold and the threshold plus 10. A threshold
        // of 5 gives 15 and one of 20 gives 40; the two rules meet at 10, where both give 20.
        // Small thresholds thus still get a buffer of 10 units.
        const double target = 2 * t < t + 10 ? t + 10 : 2 * t;
        // With a threshold of 5 and 3 in stock the suggestion is 12 units. Negative stock raises
        // it, so -2 in stock asks for 17, and stock above the target asks for nothing.
        const double suggestion = std::max(target - s, 0.0);
        // Negative stock counts as out of stock too.
        if (s <= 0)
            ++out;
        suggested += suggestion;
        restockCost.add(suggestion * unitCost, costed ? currency : it.currency);
    }
    b.tiles[0] = {QStringLiteral("Items Running Low"), countWith(b.items.size(), " item", " items"),
                  QStringLiteral("At or below reorder alert")};
    b.tiles[1] = {QStringLiteral("Out of Stock (0)"), countWith(out, " item", " items"),
                  out > 0 ? QStringLiteral("Immediate restock advised") : QStringLiteral("Zero stockouts right now")};
    // The suggestions are summed with their fractions and rounded once here, so the number of
    // units does not gather a rounding error from each item.
    b.tiles[2] = {QStringLiteral("Suggested Reorder"),
                  KpiBreakdown::groupedInteger(suggested) + QStringLiteral(" units"),
                  QStringLiteral("To restore comfortable buffer")};
    const CurrencyTotal::Shown restock = restockCost.shown(rateOf);
    b.tiles[3] = {QStringLiteral("Est. Restock Cost"), restock.text,
                  restock.converted ? QStringLiteral("At buying cost, ") + CurrencyTotal::convertedCaption()
                                    : QStringLiteral("Valued at buying cost")};
}

} // namespace

bool KpiBreakdown::isSettledSale(const FinancialDocument& doc)
{
    // The status is tested first because it is cheap; the metadata is parsed only for documents
    // that pass.
    if (!isSettled(doc))
        return false;
    // Without metadata there can be no schedule id to look for, so the general sale test decides
    // alone.
    if (doc.metadata.isEmpty())
        return countsAsSale(doc);
    // The metadata is parsed once and serves both the sale test and the schedule test. A missing
    // or empty schedule id leaves the document a sale.
    const QJsonObject meta = json::parseObject(doc.metadata);
    // Money taken on account for a retainer is earned over its schedule, not when it is paid.
    return countsAsSale(doc, &meta)
        && json::stringMember(meta, QStringLiteral("deferred_schedule_id")).value_or(QString()).isEmpty();
}

QDate KpiBreakdown::localDay(const QString& createdAt)
{
    // The day is taken after converting to local time, because the two can differ: 22:30 UTC is
    // already 01:30 of the next day in a UTC+3 zone. Text that does not parse gives an invalid
    // QDate, which callers have to test for.
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().date() : QDate();
}

QString KpiBreakdown::groupedInteger(double value)
{
    // Halves round away from zero, so 1234.5 reads "1,235". A value such as -0.3 rounds to
    // negative zero; it compares equal to 0 and is replaced by a plain 0.0, so the text never
    // reads "-0".
    const double whole = std::round(value);
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(whole == 0 ? 0.0 : whole, 'f', 0);
}

QString KpiBreakdown::quantityWithUnit(double quantity, const QString& unit)
{
    // Six decimals at most, so a sum such as 0.1 + 0.2 reads 0.3.
    const double shown = std::round(quantity * 1e6) / 1e6;
    // The shortest precision writes 2.5 as "2.5" and 3 as "3", without trailing zeros, and
    // negative zero is replaced as in groupedInteger. Both texts go in with one arg call, so a
    // percent sign in the unit is not taken for a placeholder.
    return QStringLiteral("%1 %2").arg(QString::number(shown == 0 ? 0.0 : shown, 'f', QLocale::FloatingPointShortest),
                                       unit);
}

KpiBreakdown KpiBreakdown::ofDocuments(KpiDetailDialog::Mode mode, const QList<FinancialDocument>& all,
                                       const QString& currency, const QDate& today, double inputVat,
                                       const CurrencyTotal::RateOf& rateOf)
{
    // The documents are selected first and the tiles worked out from b.documents afterwards, so
    // the figures and the rows listed under them rest on the same records. The order of the input
    // list is kept.
    KpiBreakdown b;
    const QDate monthStart(today.year(), today.month(), 1);
    for (const FinancialDocument& d : all) {
        bool take = false;
        switch (mode) {
        case KpiDetailDialog::TodaySales:
            // The money taken today, as the dashboard's tile counts it: sales paid today and
            // payments received today on invoices.
            take = documentMoneyReceivedOn(d, today) > 0.005;
            break;
        case KpiDetailDialog::MonthRevenue:
            // The month's sales as the books count them, settled or not.
            if (DocumentPosting::of(d).sales != 0.0) {
                // Sales below zero pass the test above as well, which is how credit notes come off
                // the month. A creation time that cannot be read leaves the document out. Only the
                // start of the month is checked, with no upper limit.
                const QDate day = localDay(d.created_at);
                take = day.isValid() && day >= monthStart;
            }
            break;
        case KpiDetailDialog::UnpaidInvoices:
            take = d.doc_type == QLatin1String("invoice")
                && (d.status == QLatin1String("sent") || d.status == QLatin1String("draft"));
            break;
        case KpiDetailDialog::PaidSales:
            take = isSettledSale(d);
            break;
        case KpiDetailDialog::TaxCollected:
            // The documents whose VAT the books count, settled or not.
            take = std::abs(DocumentPosting::of(d).salesTax) > 0.0001;
            break;
        default:
            // Any other mode selects no documents; the inventory modes are served by ofItems.
            break;
        }
        if (take)
            b.documents.append(d);
    }
    if (mode == KpiDetailDialog::UnpaidInvoices)
        unpaidTiles(b, currency, rateOf);
    else if (mode == KpiDetailDialog::TaxCollected)
        taxTiles(b, currency, inputVat, rateOf);
    else if (mode == KpiDetailDialog::TodaySales)
        salesTiles(b, currency, rateOf, [&](const FinancialDocument& d) { return documentMoneyReceivedOn(d, today); });
    else
        salesTiles(b, currency, rateOf, [](const FinancialDocument& d) { return d.grand_total; });
    if (mode == KpiDetailDialog::MonthRevenue) {
        // The month's first tile shows the posted sales, without VAT, in place of the grand totals
        // that salesTiles added up. This has to come after that call, which would otherwise
        // overwrite it.
        CurrencyTotal net(currency);
        for (const FinancialDocument& d : std::as_const(b.documents)) {
            const DocumentPosting posting = DocumentPosting::of(d);
            BooksCurrency::addPosted(net, posting.sales, posting, d);
        }
        const CurrencyTotal::Shown shown = net.shown(rateOf);
        b.tiles[0] = {
            QStringLiteral("Net Sales"), shown.text,
            CurrencyTotal::captioned(QStringLiteral("Settled or not, ex. VAT, less credit notes"), shown.converted)};
    }
    // The keys are built last because they follow the final list by position.
    b.indexForSearch();
    return b;
}

KpiBreakdown KpiBreakdown::ofItems(KpiDetailDialog::Mode mode, const QList<InventoryItem>& items,
                                   const QString& currency, const CurrencyTotal::RateOf& rateOf)
{
    KpiBreakdown b;
    // The items are taken as given, with no selection here: the caller has to pass the list that
    // fits the mode.
    b.items = items;
    if (mode == KpiDetailDialog::LowStock)
        lowStockTiles(b, currency, rateOf);
    else
        valuationTiles(b, currency, rateOf);
    b.indexForSearch();
    return b;
}

void KpiBreakdown::indexForSearch()
{
    // The fields joined by a separator nobody types, so one contains() looks at all of them.
    const QChar sep(0x1F);
    // Key i belongs to record i of the list in use, and the two matching methods rely on that.
    // Whoever changes documents or items afterwards has to build the keys again.
    searchKeys.clear();
    // A breakdown fills one of the two lists, so documents take precedence and items are indexed
    // when there are none. With both empty, no keys are made.
    if (!documents.isEmpty()) {
        searchKeys.reserve(documents.size());
        for (const FinancialDocument& d : std::as_const(documents))
            searchKeys << (d.doc_number + sep + d.customer_name + sep + d.payment_method + sep + d.doc_type).toLower();
    } else {
        searchKeys.reserve(items.size());
        for (const InventoryItem& it : std::as_const(items))
            searchKeys << (it.name + sep + it.sku + sep + it.barcode).toLower();
    }
}

QList<FinancialDocument> KpiBreakdown::matchingDocuments(const QString& needle) const
{
    // An empty text returns the whole list without looking at the keys.
    if (needle.isEmpty())
        return documents;
    QList<FinancialDocument> out;
    // The keys are lower-cased and contains() is case-sensitive, so a text with a capital letter
    // would match nothing. The matches keep the order of the selection.
    for (qsizetype i = 0; i < documents.size(); ++i)
        if (searchKeys.at(i).contains(needle))
            out.append(documents.at(i));
    return out;
}

QList<InventoryItem> KpiBreakdown::matchingItems(const QString& needle) const
{
    if (needle.isEmpty())
        return items;
    QList<InventoryItem> out;
    // Walks the keys by position as matchingDocuments does; here each key holds name, SKU and
    // barcode.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (searchKeys.at(i).contains(needle))
            out.append(items.at(i));
    return out;
}

} // namespace zuvenika
