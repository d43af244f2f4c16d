#include "services/reports/ProfitAndLossBody.h"

#include "services/reports/ReportBuildContext.h"
#include "services/reports/ReportSaleRules.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"
#include "store/payroll/PayrollRecord.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSet>

#include <map>

namespace zuvenika {

namespace {

constexpr int kStatementLeft = 129;  // left, vertically centred
constexpr int kStatementRight = 130; // right, vertically centred
constexpr int kStatementIndent = 20;

// Where goods received and bought-in produce are billed: stock, whether the chart lists it or not.
const QString kStockAccountCode = QStringLiteral("1200");

struct StatementFigures
{
    double receiptSales = 0;
    double invoiceSales = 0;
    double returns = 0;
    double discounts = 0;
    double outputVat = 0;
    double itemCost = 0;
    double payrollCost = 0;
    double directPurchases = 0;
    double inputVat = 0;
    double otherExpenses = 0;
    // Label to amount, in the order of the labels' UTF-16 text.
    std::map<QString, double> expenseLines;
};

// A record whose date does not read counts in every period.
bool inStatementPeriod(const QDate& day, const QDate& from, const QDate& to)
{
    return !day.isValid() || (from <= day && day <= to);
}

QDate localDayOf(const QString& iso)
{
    return QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs).toLocalTime().date();
}

// The unit cost of a sold line: the catalogue's cost by item id, else by name, else a share of the
// price; a catalogue item without a real cost costs nothing.
double unitCostOf(const DocumentLineItem& line, const std::map<QString, double>& byId,
                  const std::map<QString, double>& byName)
{
    const auto idHit = line.item_id.isEmpty() ? byId.end() : byId.find(line.item_id);
    double cost = 0;
    if (idHit != byId.end()) {
        cost = idHit->second;
    } else if (const auto nameHit = byName.find(line.name.toLower()); nameHit != byName.end()) {
        cost = nameHit->second;
    } else {
        cost = 0.62 * line.unit_price;
    }
    if (cost <= 0.001 && idHit != byId.end())
        return 0;
    return cost;
}

StatementFigures statementFiguresOf(const ReportBuildContext& context)
{
    StatementFigures f;
    const VaultDatabase& store = *context.store;
    const QString& tenant = context.tenantId;
    std::map<QString, double> costById;
    std::map<QString, double> costByName;
    for (const InventoryItem& item : store.getInventoryItems(tenant, false)) {
        costById[item.id] = item.cost_price;
        costByName[item.name.toLower()] = item.cost_price;
    }
    for (const FinancialDocument& doc : store.getDocuments(tenant, QString())) {
        if (!inStatementPeriod(localDayOf(doc.created_at), context.from, context.to))
            continue;
        if (doc.doc_type == QLatin1String("credit_note")) {
            // A return whatever became of it, unless it was cancelled.
            if (doc.status != QLatin1String("void"))
                f.returns += doc.subtotal;
            continue;
        }
        if (!ReportSaleRules::isSettledSale(doc, ReportSaleRules::metadataOf(doc)))
            continue;
        (doc.doc_type == QLatin1String("receipt") ? f.receiptSales : f.invoiceSales) += doc.subtotal;
        f.discounts += doc.discount_amt;
        f.outputVat += doc.tax_total;
        for (const DocumentLineItem& line : doc.line_items)
            f.itemCost += line.quantity * unitCostOf(line, costById, costByName);
    }
    for (const PayrollRecord& pay : store.getPayrollRecords(tenant))
        if (inStatementPeriod(localDayOf(pay.paid_at), context.from, context.to))
            f.payrollCost += pay.deductions + pay.net_pay;

    // Stock bought is an asset until it is sold; it reaches the cost of sales through the item cost.
    QSet<QString> assetCodes{kStockAccountCode};
    for (const LedgerAccount& account : store.getLedgerAccounts(tenant, false))
        if (account.account_type == QLatin1String("Asset"))
            assetCodes.insert(account.code);
    for (const ExpenseBill& bill : store.getExpensesAndBills(tenant, QString())) {
        if (bill.status == QLatin1String("void"))
            continue;
        if (!inStatementPeriod(QDate::fromString(bill.expense_date, QStringLiteral("yyyy-MM-dd")), context.from,
                               context.to))
            continue;
        f.inputVat += bill.tax_amount;
        const QString& code = bill.expense_account_code;
        if (assetCodes.contains(code))
            continue;
        if (code == QLatin1String("5000")) {
            f.directPurchases += bill.subtotal;
            continue;
        }
        const QString label = bill.expense_account_name.isEmpty()
            ? code + QStringLiteral(" Operating Expense")
            : code + QStringLiteral(" · ") + bill.expense_account_name;
        f.expenseLines[label] += bill.subtotal;
        f.otherExpenses += bill.subtotal;
    }
    return f;
}

ReportTableRow statementRow(const QString& label, const QString& note, const QString& amount,
                            ReportRowStyle style = ReportRowStyle::Normal, int indent = kStatementIndent)
{
    return {.cells = {label, note, amount}, .style = style, .indent = indent};
}

ReportTableRow statementSection(const QString& label)
{
    return statementRow(label, QString(), QString(), ReportRowStyle::Section, 0);
}

} // namespace

QString ProfitAndLossBody::formatShareOfTotal(double total, double part)
{
    if (total <= 0.01)
        return QStringLiteral("—");
    return QString::number(part * 100 / total, 'f', 1) + u'%';
}

void ProfitAndLossBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    const StatementFigures f = statementFiguresOf(context);
    const double netRevenue = f.invoiceSales + f.receiptSales - f.returns;
    const double costOfSales = f.itemCost + f.directPurchases;
    const double grossProfit = netRevenue - costOfSales;
    const double grossMargin = netRevenue > 0.01 ? grossProfit * 100 / netRevenue : 0;
    const double operatingExpenses = f.payrollCost + f.otherExpenses;
    const double netProfit = grossProfit - operatingExpenses;
    const double netVat = f.outputVat - f.inputVat;
    const auto share = [&](double part) { return formatShareOfTotal(netRevenue, part); };

    const QString dayPattern = QStringLiteral("dd MMM yyyy");
    d.reference = QStringLiteral("FIN-PNL");
    d.badgeText = QStringLiteral("MANAGEMENT INCOME & MARGIN STATEMENT");
    d.title = QStringLiteral("Statement of Profit & Loss and Gross Margin");
    d.subtitle = QStringLiteral("Prepared on settled accrual/cash sales, catalog unit cost of goods sold (COGS), and "
                                "recorded payroll.");
    d.periodText = QStringLiteral("For the Period %1 through %2")
                       .arg(context.english.toString(context.from, dayPattern),
                            context.english.toString(context.to, dayPattern));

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
    t.columns = {{.title = QStringLiteral("Account / Financial Statement Line"),
                  .weight = 4.2,
                  .alignment = kStatementLeft,
                  .monospace = false},
                 {.title = QStringLiteral("Note / % Rev"), .weight = 1.4, .alignment = kStatementRight, .monospace = true},
                 {.title = QStringLiteral("Amount (") + context.currency + u')',
                  .weight = 2.0,
                  .alignment = kStatementRight,
                  .monospace = true}};
    t.rows << statementSection(QStringLiteral("I. Operating Revenue (Net of Output VAT)"))
           << statementRow(QStringLiteral("Point of Sale Counter Receipts"), share(f.receiptSales),
                           context.bare(f.receiptSales))
           << statementRow(QStringLiteral("Settled Commercial & Tax Invoices"), share(f.invoiceSales),
                           context.bare(f.invoiceSales))
           << statementRow(QStringLiteral("Less: Sales Returns & Credit Notes"), share(-f.returns),
                           context.bare(-f.returns))
           << statementRow(QStringLiteral("Net Operating Revenue"), QStringLiteral("100.0%"), context.cur(netRevenue),
                           ReportRowStyle::Subtotal, 0)
           << statementSection(QStringLiteral("II. Cost of Goods Sold (Direct Inventory & Supplier Purchases)"))
           << statementRow(QStringLiteral("Cost of Merchandise & Stock Sold (POS / Invoices)"), share(f.itemCost),
                           context.bare(-f.itemCost));
    if (f.directPurchases > 0.005)
        t.rows << statementRow(QStringLiteral("5000 · Direct Supplier Stock Bills & Purchases"),
                               share(f.directPurchases), context.bare(-f.directPurchases));
    t.rows << statementRow(QStringLiteral("Gross Profit"), share(grossProfit), context.cur(grossProfit),
                           ReportRowStyle::Subtotal, 0)
           << statementSection(QStringLiteral("III. Operating Expenses & Staff Disbursements"));
    if (f.payrollCost > 0.005 || f.expenseLines.empty())
        t.rows << statementRow(QStringLiteral("6200 · Staff Salaries, Allowances & Statutory Deductions"),
                               share(f.payrollCost), context.bare(-f.payrollCost));
    for (const auto& [label, amount] : f.expenseLines)
        t.rows << statementRow(label, share(amount), context.bare(-amount));
    t.rows << statementRow(QStringLiteral("Total Operating Expenses"), share(operatingExpenses),
                           context.cur(-operatingExpenses), ReportRowStyle::Subtotal, 0)
           << statementRow(QStringLiteral("Net Profit / (Loss) for the Period"), share(netProfit),
                           context.cur(netProfit), ReportRowStyle::GrandTotal, 0)
           << statementSection(QStringLiteral("IV. Statutory VAT & Tax Reconciliation Schedule"))
           << statementRow(QStringLiteral("Output VAT Collected on Settled Sales"), QStringLiteral("Output Tax"),
                           context.cur(f.outputVat))
           << statementRow(QStringLiteral("Less: Input VAT on Recorded Expenses & Supplier Bills"),
                           QStringLiteral("Input Tax"), context.cur(-f.inputVat))
           << statementRow(QStringLiteral("Net VAT Payable / (Refundable Credit)"), QStringLiteral("Net Tax"),
                           context.cur(netVat), ReportRowStyle::Subtotal, 0)
           << statementRow(QStringLiteral("Promotional Line Discounts Granted"), QStringLiteral("Memo"),
                           context.cur(f.discounts));
    d.tables << t;

    d.preparerCaption = QStringLiteral("Prepared By (Finance / Operations)");
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Approved By (Director / Owner)");
}

} // namespace zuvenika
