/*
 * Reads three sales and stock analyses for the current tenant and turns them into a printable
 * board pack. The read fills a plain value object once; the totals, the HTML and the PDF are then
 * worked out from its lists without going back to the store. The HTML is built section by section
 * as one string, and the PDF writer is given that string with an A4 page setup. The formatting
 * helpers are shared with the dialog, so a figure looks the same on screen and on paper.
 */
#include "pages/analytics/insights/ExecutiveInsights.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QDateTime>
#include <QFont>
#include <QMarginsF>

namespace zuvenika {

namespace {

// The board pack's fixed look; every text that follows is escaped before it goes in.
constexpr const char* kPackHead =
    "<html><head><style>body { font-family: sans-serif; color: #0F172A; font-size: 10pt; }"
    "h1 { font-size: 18pt; color: #1E1B4B; margin-bottom: 2px; }"
    "h2 { font-size: 12pt; color: #4F46E5; margin-top: 18px; margin-bottom: 6px; border-bottom: 1.5px solid "
    "#E2E8F0; padding-bottom: 4px; }"
    "table { width: 100%; border-collapse: collapse; margin-top: 4px; }"
    "th { background: #F1F5F9; color: #334155; font-size: 8.5pt; text-align: left; padding: 6px 8px; "
    "border-bottom: 1px solid #CBD5E1; }"
    "td { padding: 6px 8px; border-bottom: 1px solid #E2E8F0; font-size: 9pt; }"
    // Figures stay on one line ("KES 1,600.00", never "KES" over "1,600.00"); names wrap instead.
    ".right { text-align: right; white-space: nowrap; }"
    ".kpi { background: #F8FAFC; border: 1px solid #E2E8F0; padding: 10px; }</style></head><body>";

// Names, units and codes are free text; an ampersand or an angle bracket in one would otherwise be
// taken as markup and spoil the table.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The member pointer picks the column to add up, so one loop serves all three totals. An empty
// list gives 0.
template <typename Row>
double sumOf(const std::vector<Row>& rows, double Row::*field)
{
    double sum = 0;
    for (const Row& row : rows)
        sum += row.*field;
    return sum;
}

} // namespace

ExecutiveInsights ExecutiveInsights::read(const VaultDatabase* vault)
{
    ExecutiveInsights out;
    // The fallbacks are set before the store is looked at, so even an empty read has a currency
    // and a name to print.
    out.currency = AppConstants::defaultCurrency();
    out.businessName = QStringLiteral("Zuvenika Rovez Enterprise");
    if (!vault || !vault->isOpen())
        return out;
    const TenantConfig config = vault->tenantConfig();
    // The currency is kept without its outer spaces, as it is put in front of every amount. The
    // name is trimmed only to test for blank and is then kept as entered.
    if (!config.base_currency.trimmed().isEmpty())
        out.currency = config.base_currency.trimmed();
    if (!config.name.trimmed().isEmpty())
        out.businessName = config.name;
    // One tenant id is taken for all three reports, so they describe the same tenant.
    const QString tenantId = vault->currentTenantId();
    out.categories = vault->computeCategoryProfitMargins(tenantId);
    out.staff = vault->computeStaffSalesLeaderboard(tenantId);
    // The wording "60d+" and "60 days" is written out in the titles here and in the dialog, so a
    // change to the constant needs those texts changed as well.
    out.deadStock = vault->computeDeadStockReport(tenantId, kDeadStockDays);
    return out;
}

double ExecutiveInsights::totalRevenue() const
{
    return sumOf(categories, &CategoryProfitMargin::revenue);
}

double ExecutiveInsights::totalGrossProfit() const
{
    return sumOf(categories, &CategoryProfitMargin::profit);
}

// This adds up the items in the dead-stock list only, not the value of the whole stock.
double ExecutiveInsights::deadStockCapital() const
{
    return sumOf(deadStock, &DeadStockItem::stockValue);
}

QString ExecutiveInsights::amount(double value)
{
    return moneyText(value);
}

QString ExecutiveInsights::oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

QString ExecutiveInsights::neverSoldText(const DeadStockItem& item)
{
    // The store counts an item that never sold as 999 days; anything that long reads as never.
    return item.daysSinceLastSale > 899 ? QStringLiteral("Never Sold (60d+)") : QString();
}

QString ExecutiveInsights::boardPackHtml(const QString& generatedAt) const
{
    // Escaped once here because every section reuses it; escaping it again further down would show
    // the entity codes in the text.
    const QString cur = escaped(currency);
    // Each piece has its own placeholders filled before it is appended. The percent signs in the
    // style sheet and in names already written are therefore never searched for placeholders.
    QString html = QString::fromLatin1(kPackHead);
    html += QStringLiteral("<h1>%1 — Executive Board Pack</h1><p style='color:#64748B;margin-top:0;'>Generated %2 · "
                           "Base Currency: %3</p>")
                .arg(escaped(businessName), escaped(generatedAt), cur);
    // The currency is %1 and appears three times, once for each amount; the last figure is the
    // number of dead-stock items, not of units.
    html += QStringLiteral("<table><tr><td class='kpi'><b>Settled Revenue</b><br/><span "
                           "style='font-size:13pt;color:#059669;'><b>%1 %2</b></span></td><td class='kpi'><b>Gross "
                           "Profit</b><br/><span style='font-size:13pt;color:#4F46E5;'><b>%1 %3</b></span></td><td "
                           "class='kpi'><b>Dead Stock (60d+ Tied Capital)</b><br/><span "
                           "style='font-size:13pt;color:#DC2626;'><b>%1 %4 (%5 SKUs)</b></span></td></tr></table>")
                .arg(cur, amount(totalRevenue()), amount(totalGrossProfit()), amount(deadStockCapital()),
                     QString::number(deadStock.size()));

    html += QStringLiteral("<h2>1. Gross Margin by Product Category</h2><table><tr><th>Category</th><th "
                           "class='right'>Units Sold</th><th class='right'>Revenue</th><th class='right'>COGS</th><th "
                           "class='right'>Gross Profit</th><th class='right'>Margin %</th></tr>");
    // All values go into one arg call, which replaces them in a single pass, so a category named
    // "%2" prints as it is. In "%7%" the second sign follows the margin as a plain percent sign.
    for (const CategoryProfitMargin& c : categories)
        html += QStringLiteral("<tr><td><b>%1</b></td><td class='right'>%2</td><td class='right'>%3 %4</td><td "
                               "class='right'>%3 %5</td><td class='right'><b>%3 %6</b></td><td "
                               "class='right'>%7%</td></tr>")
                    .arg(escaped(c.category), oneDecimal(c.quantity), cur, amount(c.revenue), amount(c.cost),
                         amount(c.profit), oneDecimal(c.marginPercent));
    // The colspan equals the number of headings in this table, so a column added above must be
    // counted here too.
    if (categories.empty())
        html += QStringLiteral("<tr><td colspan='6'>No settled category sales recorded yet.</td></tr>");
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h2>2. Cashier &amp; Sales Representative Leaderboard</h2><table><tr><th>Rank &amp; Staff "
                           "Member</th><th class='right'>Receipts</th><th class='right'>Sales Volume</th><th "
                           "class='right'>Average Basket</th><th class='right'>Commission Earned</th></tr>");
    // The rank is simply the place in the list. Nothing is sorted here, so the numbers are right
    // only as long as the store hands over the staff in ranking order.
    int rank = 0;
    for (const StaffSalesLeaderboardEntry& s : staff)
        html += QStringLiteral("<tr><td><b>#%1 %2</b></td><td class='right'>%3</td><td class='right'><b>%4 "
                               "%5</b></td><td class='right'>%4 %6</td><td class='right'>%4 %7</td></tr>")
                    .arg(QString::number(++rank), escaped(s.salesperson), QString::number(s.salesCount), cur,
                         amount(s.salesTotal), amount(s.averageSale), amount(s.commission));
    if (staff.empty())
        html += QStringLiteral("<tr><td colspan='5'>No attributed staff sales recorded yet.</td></tr>");
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h2>3. Dead &amp; Slow-Moving Inventory (60+ Days Unsold)</h2><table><tr><th>Product &amp; "
                           "SKU</th><th class='right'>In Stock</th><th class='right'>Capital Tied Up (Cost)</th><th "
                           "class='right'>Idle Window</th></tr>");
    for (const DeadStockItem& d : deadStock) {
        // An empty result means the item did sell at some time, and the row then shows the day
        // count instead.
        const QString never = neverSoldText(d);
        html += QStringLiteral("<tr><td><b>%1</b>%2</td><td class='right'>%3 %4</td><td class='right'><b>%5 "
                               "%6</b></td><td class='right'>%7</td></tr>")
                    .arg(escaped(d.name),
                         d.sku.isEmpty() ? QString() : QStringLiteral(" [") + escaped(d.sku) + QStringLiteral("]"),
                         oneDecimal(d.quantity), escaped(d.unit), cur, amount(d.stockValue),
                         never.isEmpty() ? QStringLiteral("%1 days unsold").arg(d.daysSinceLastSale) : never);
    }
    if (deadStock.empty())
        html += QStringLiteral(
            "<tr><td colspan='4'>Zero dead-stock items — all stocked items moved within the last 60 days.</td></tr>");
    html += QStringLiteral("</table></body></html>");
    return html;
}

bool ExecutiveInsights::writeBoardPack(const QString& path) const
{
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.marginsMm = QMarginsF(14, 14, 14, 14);
    // The title is page setup and not markup, so the name goes in unescaped.
    page.title = businessName + QStringLiteral(" — Executive Board Pack");
    // The clock gives UTC; it is turned into local time because the pack prints the text without a
    // zone.
    const QString generated = Clock::nowUtc().toLocalTime().toString(QStringLiteral("dd MMM yyyy HH:mm"));
    QFont font(QStringLiteral("Inter"));
    // Kept the same as the 10pt body size in the style sheet.
    font.setPointSize(10);
    return PdfFileWriter::writeHtml(path, boardPackHtml(generated), page, font, false);
}

} // namespace zuvenika
