/*
 * Builds the income statement in one pass: the store computes the period's figures once, and the
 * tiles and the table are both laid out from that single result. Subtotals come from the figures'
 * own methods and are not added up from the printed rows. The small row helpers keep the three
 * cells in column order, and the percentage formatter is shared by every line that shows a share
 * of net revenue. The only regrouping done here is folding payroll into the expense line that
 * bears its label.
 */
#include "services/reports/ProfitAndLossBody.h"

#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/families/FamilyMoney.h"
#include "store/ledger/ProfitFigures.h"

#include <cmath>

namespace zuvenika {

namespace {

constexpr int kStatementLeft = 129;  // left, vertically centred
constexpr int kStatementRight = 130; // right, vertically centred
// Detail lines are set in by this much under their heading; headings, subtotals and the grand
// total pass 0 to stand at the edge.
constexpr int kStatementIndent = 20;

// The cells must stay in the order of the columns declared in fill: label, note or share, amount.
ReportTableRow statementRow(const QString& label, const QString& note, const QString& amount,
                            ReportRowStyle style = ReportRowStyle::Normal, int indent = kStatementIndent)
{
    return {.cells = {label, note, amount}, .style = style, .indent = indent};
}

// A heading is a full three-cell row with the last two cells empty, so every row of the table has
// the same cell count.
ReportTableRow statementSection(const QString& label)
{
    return statementRow(label, QString(), QString(), ReportRowStyle::Section, 0);
}

} // namespace

// The part keeps its sign: with a total of 1000, a part of 600 gives "60.0%" and a part of -50
// gives "-5.0%".
QString ProfitAndLossBody::formatShareOfTotal(double total, double part)
{
    // Guards the division below. A negative total also ends here, since a share of it would come
    // out with its sign reversed.
    if (total <= 0.01)
        return QStringLiteral("—");
    // QString::number ignores the system locale, so the decimal mark is a point on every machine.
    return QString::number(part * 100 / total, 'f', 1) + u'%';
}

// The context's store must be set, as it is dereferenced unchecked. Texts and tiles are
// overwritten but the table is appended, so a second call on the same document would print the
// schedule twice.
void ProfitAndLossBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    // The books' own figures for the period: the chart's earnings are made of the same postings.
    const ProfitFigures f = context.store->computeProfitFigures(context.tenantId, context.from, context.to).within;
    const double netRevenue = f.netSales();
    const double grossProfit = f.grossProfit();
    // Uses the same 0.01 threshold as formatShareOfTotal, but falls back to a number: with no
    // revenue the tile reads 0.0% while the table's shares show a dash.
    const double grossMargin = netRevenue > 0.01 ? grossProfit * 100 / netRevenue : 0;
    const double operatingExpenses = f.expenses();
    const double netProfit = f.netProfit();
    const double netVat = f.vatPayable();
    // Fixes net revenue as the base of every share in the table, so the percentages of all
    // sections can be compared with one another.
    const auto share = [&](double part) { return formatShareOfTotal(netRevenue, part); };

    const QString dayPattern = QStringLiteral("dd MMM yyyy");
    d.reference = QStringLiteral("FIN-PNL");
    d.badgeText = QStringLiteral("MANAGEMENT INCOME & MARGIN STATEMENT");
    d.title = QStringLiteral("Statement of Profit & Loss and Gross Margin");
    d.subtitle = QStringLiteral("Prepared on the accrual basis: every sale of the period, settled or not, at the "
                                "cost of the goods sold (COGS), with recorded expenses and paid payroll.");
    d.periodText = QStringLiteral("For the Period %1 through %2")
                       .arg(context.english.toString(context.from, dayPattern),
                            context.english.toString(context.to, dayPattern));

    // The flags of the two profit tiles are exact opposites that switch at zero: breaking even
    // counts as positive, and only a real loss raises the alert.
    d.tiles = {
        {.caption = QStringLiteral("NET OPERATING REVENUE"),
         .valueText = context.cur(netRevenue),
         .note = QStringLiteral("Excl. Output VAT"),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("GROSS PROFIT"),
         .valueText = context.cur(grossProfit),
         .note = QStringLiteral("Gross Margin: %1%").arg(QString::number(grossMargin, 'f', 1)),
         .positive = grossProfit >= 0,
         .alert = grossProfit < 0},
        {.caption = QStringLiteral("OPERATING EXPENSES"),
         .valueText = context.cur(operatingExpenses),
         .note = QStringLiteral("Bills, rent, utilities & payroll"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("NET PROFIT / (LOSS)"),
         .valueText = context.cur(netProfit),
         .note = QStringLiteral("Bottom-line net earnings"),
         .positive = netProfit >= 0,
         .alert = netProfit < 0},
    };

    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Schedule of Operating Revenue, Cost of Sales, Expenses & Net Profit");
    // The currency is named once in this heading; detail rows use the bare amount, while subtotals
    // and the VAT block go through cur.
    t.columns = {{.title = QStringLiteral("Account / Financial Statement Line"),
                  .weight = 4.2,
                  .alignment = kStatementLeft,
                  .monospace = false},
                 {.title = QStringLiteral("Note / % Rev"), .weight = 1.4, .alignment = kStatementRight, .monospace = true},
                 {.title = QStringLiteral("Amount (") + context.currency + u')',
                  .weight = 2.0,
                  .alignment = kStatementRight,
                  .monospace = true}};
    // Deductions are negated in the amount column so that the column reads as a running
    // calculation. Returns are negated in the share as well, costs are not: on net revenue of
    // 1000, returns of 50 show -5.0% and -50, a cost of 600 shows 60.0% and -600.
    t.rows << statementSection(QStringLiteral("I. Operating Revenue (Net of Output VAT)"))
           << statementRow(QStringLiteral("Point of Sale Counter Receipts"), share(f.receiptSales),
                           context.bare(f.receiptSales))
           << statementRow(QStringLiteral("Commercial & Tax Invoices (Settled or Not)"), share(f.invoiceSales),
                           context.bare(f.invoiceSales))
           << statementRow(QStringLiteral("Less: Sales Returns & Credit Notes"), share(-f.returns),
                           context.bare(-f.returns))
           << statementRow(QStringLiteral("Net Operating Revenue"), QStringLiteral("100.0%"), context.cur(netRevenue),
                           ReportRowStyle::Subtotal, 0)
           << statementSection(QStringLiteral("II. Cost of Goods Sold (Direct Inventory & Supplier Purchases)"))
           << statementRow(QStringLiteral("Cost of Merchandise & Stock Sold (POS / Invoices)"),
                           share(f.costOfGoodsSold), context.bare(-f.costOfGoodsSold));
    // Further cost lines print only when they differ visibly from zero. The absolute value keeps a
    // negative line, which then prints as a positive amount.
    for (const auto& [label, amount] : f.costLines)
        if (std::abs(amount) > 0.005)
            t.rows << statementRow(label, share(amount), context.bare(-amount));
    t.rows << statementRow(QStringLiteral("Gross Profit"), share(grossProfit), context.cur(grossProfit),
                           ReportRowStyle::Subtotal, 0)
           << statementSection(QStringLiteral("III. Operating Expenses & Staff Disbursements"));
    // Salaries print on the wages account's own line, with whatever else was booked to it (a
    // commission paid to staff): one line an account, under the chart's name.
    const QString payrollLabel = f.payrollLabel.isEmpty()
        ? QStringLiteral("6200 · ") + FamilyMoney::chartName(*context.store, context.tenantId, QStringLiteral("6200"))
        : f.payrollLabel;
    // A copy, because the figures are const and payroll still has to be merged in. The map also
    // sets the print order, which is by label.
    std::map<QString, double> expenseLines = f.expenseLines;
    // Payroll gets a line when there is any, or when no other expense exists, so the section never
    // stands empty. If the label is already present the amount joins it: 40 booked to wages plus
    // 300 of payroll prints as one line of 340. The label must match the existing key exactly, or
    // a second line appears.
    if (f.payroll > 0.005 || expenseLines.empty() || expenseLines.count(payrollLabel))
        expenseLines[payrollLabel] += f.payroll;
    // Unlike the cost lines above, nothing is filtered here, so an expense line of zero still
    // prints.
    for (const auto& [label, amount] : expenseLines)
        t.rows << statementRow(label, share(amount), context.bare(-amount));
    t.rows << statementRow(QStringLiteral("Total Operating Expenses"), share(operatingExpenses),
                           context.cur(-operatingExpenses), ReportRowStyle::Subtotal, 0);
    // Income the journals record beside the sales (revenue a schedule recognises, other income).
    if (!f.otherIncomeLines.empty()) {
        // The heading is written inside the condition, so a period without such income shows
        // neither heading nor rows.
        t.rows << statementSection(QStringLiteral("Other Income Recorded by Journal"));
        for (const auto& [label, amount] : f.otherIncomeLines)
            t.rows << statementRow(label, share(amount), context.bare(amount));
    }
    // From the VAT heading down, the middle column holds a fixed word in place of a share, because
    // these amounts are not measured against revenue.
    t.rows << statementRow(QStringLiteral("Net Profit / (Loss) for the Period"), share(netProfit),
                           context.cur(netProfit), ReportRowStyle::GrandTotal, 0)
           << statementSection(QStringLiteral("IV. Statutory VAT & Tax Reconciliation Schedule"))
           << statementRow(QStringLiteral("Output VAT on Sales of the Period (Credit Notes Deducted)"),
                           QStringLiteral("Output Tax"), context.cur(f.outputVat))
           << statementRow(QStringLiteral("Less: Input VAT on Recorded Expenses & Supplier Bills"),
                           QStringLiteral("Input Tax"), context.cur(-f.inputVat))
           << statementRow(QStringLiteral("Net VAT Payable / (Refundable Credit)"), QStringLiteral("Net Tax"),
                           context.cur(netVat), ReportRowStyle::Subtotal, 0)
           << statementRow(QStringLiteral("Promotional Line Discounts Granted"), QStringLiteral("Memo"),
                           context.cur(f.discounts));
    d.tables << t;

    // The preparer's name is copied from preparedBy, so the caller must set that field before
    // calling fill.
    d.preparerCaption = QStringLiteral("Prepared By (Finance / Operations)");
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Approved By (Director / Owner)");
}

} // namespace zuvenika
