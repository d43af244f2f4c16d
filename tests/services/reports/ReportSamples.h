/*
 * Builds report values from literals and loop counters alone, with no store or clock behind them,
 * so equal arguments give equal input to the layout code under test. Small builders make one
 * column, row or tile each; the table builder combines them, and the full document uses all of
 * these and reshapes a generated table for its second part. Cells are matched to columns by
 * position only, so a change of columns must be made in the rows too. The closing step runs once
 * the document is filled.
 */
#pragma once
// Report documents built by hand for the engine's tests: tables of a given shape, and a finished
// two-table document such as a kind would build.

#include "services/reports/ReportCommonTail.h"
#include "services/reports/TypesetDocument.h"

#include <QList>
#include <QString>

namespace zuvenika::test {

// The defaults suit a text column. Amount columns here pass 130 with monospace on, and the Type
// and Status columns pass 132. Weight is relative to the table's other columns: 3 against 1 gives
// Item three times the weight of Amount.
inline ReportTableColumn reportColumn(const QString& title, double weight = 1, int alignment = 129,
                                      bool monospace = false)
{
    // Designated initializers must follow the order in which the struct declares its members, and
    // a member not named here keeps its default.
    return {.title = title, .weight = weight, .alignment = alignment, .monospace = monospace};
}

// The number of cells is not checked against any table's columns; a Section row, for instance, may
// carry its heading as a single cell.
inline ReportTableRow reportRow(const QStringList& cells, ReportRowStyle style = ReportRowStyle::Normal, int indent = 0)
{
    return {.cells = cells, .style = style, .indent = indent};
}

// A table of `rows` Normal rows under two columns, "Item" and "Amount".
inline ReportTable reportTableOf(int rows, const QString& title = QStringLiteral("Ledger Lines"),
                                 const QString& description = QString())
{
    ReportTable t;
    t.title = title;
    t.description = description;
    t.columns = {reportColumn(QStringLiteral("Item"), 3), reportColumn(QStringLiteral("Amount"), 1, 130, true)};
    for (int i = 0; i < rows; ++i)
        t.rows << reportRow({QStringLiteral("Line %1").arg(i + 1), QStringLiteral("%1.00").arg(100 + i)});
    return t;
}

// The two flags are independent and both off by default; the note is the same for every tile.
inline ReportSummaryTile reportTile(const QString& caption, const QString& value, bool positive = false,
                                    bool alert = false)
{
    return {.caption = caption,
            .valueText = value,
            .note = QStringLiteral("This period"),
            .positive = positive,
            .alert = alert};
}

// A finished document with the letterhead, four tiles, a chart from its first table and two tables,
// the second flowing onto page 2 and ending in a grand total.
inline TypesetDocument twoTableReport(const QString& themeKey = QStringLiteral("navy_gold"))
{
    TypesetDocument d;
    d.kind = ReportKind::TrialBalance;
    d.businessName = QStringLiteral("Duka Bora Supermarket");
    d.addressLine = QStringLiteral("Moi Avenue 14, Nairobi, Kenya   ·   Retail, Wholesale & Commercial Enterprise");
    d.taxId = QStringLiteral("P051234567X");
    d.taxAuthorityLabel = QStringLiteral("KRA eTIMS / Double-Entry GL");
    d.contactLine = QStringLiteral("Tel: +254 700 111 222   ·   Email: accounts@dukabora.co.ke");
    d.jurisdictionLine = QStringLiteral("Jurisdiction: KE   ·   Currency: KES   ·   Tax ID: P051234567X");
    d.themeKey = themeKey;
    d.reference = QStringLiteral("FIN-TB");
    d.badgeText = QStringLiteral("DOUBLE-ENTRY GENERAL LEDGER TRIAL BALANCE");
    d.title = QStringLiteral("Trial Balance & General Ledger Summary");
    d.subtitle = QStringLiteral("Every account of the chart with its debit and credit balance.");
    // Period and generation time are fixed text, so they stay the same whatever day the tests run.
    d.periodText = QStringLiteral("01 Feb 2026 — 10 Mar 2026");
    d.generatedAt = QStringLiteral("10 Mar 2026, 14:05:09");
    d.preparedBy = QStringLiteral("Amina Wanjiru (Owner / Administrator)");
    d.preparerCaption = QStringLiteral("Prepared & Verified By");
    // Copies the value set just above, so it has to come after preparedBy is assigned.
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Reviewed & Approved By (Finance / Director)");
    d.tiles = {reportTile(QStringLiteral("TOTAL DEBITS"), QStringLiteral("KES 1,482,300.00")),
               reportTile(QStringLiteral("TOTAL CREDITS"), QStringLiteral("KES 1,482,300.00")),
               reportTile(QStringLiteral("VARIANCE"), QStringLiteral("KES 0.00"), true),
               reportTile(QStringLiteral("SUSPENSE ITEMS"), QStringLiteral("2"), false, true)};

    ReportTable accounts;
    accounts.section = QStringLiteral("§ 1");
    accounts.title = QStringLiteral("Account Balances");
    accounts.description = QStringLiteral("Balances in each account's natural sign, as the books stand.");
    accounts.columns = {reportColumn(QStringLiteral("Code"), 0.8, 129, true),
                        reportColumn(QStringLiteral("Account"), 3), reportColumn(QStringLiteral("Type"), 1.2, 132),
                        reportColumn(QStringLiteral("Balance"), 1.4, 130, true)};
    const char* const names[][3] = {{"1000", "Cash at Hand", "Asset"},      {"1010", "M-Pesa Till", "Asset"},
                                    {"1100", "Receivables", "Asset"},       {"1200", "Merchandise Inventory", "Asset"},
                                    {"2000", "Payables", "Liability"},      {"2100", "VAT Payable", "Liability"},
                                    {"3000", "Owner's Equity", "Equity"},   {"4000", "Sales Revenue", "Income"},
                                    {"5000", "Cost of Goods Sold", "COGS"}, {"6000", "Rent Expense", "Expense"}};
    accounts.rows << reportRow({QStringLiteral("ASSETS")}, ReportRowStyle::Section);
    // The bound must match the entries in names. Balances are computed from the index, 42750.00
    // for the first and 171000.00 for the last, and the entries at 2, 5 and 8 are indented by 8.
    for (int i = 0; i < 10; ++i)
        accounts.rows << reportRow({QString::fromLatin1(names[i][0]), QString::fromLatin1(names[i][1]),
                                    QString::fromLatin1(names[i][2]), QStringLiteral("%1.00").arg((i + 3) * 14250)},
                                   ReportRowStyle::Normal, i % 3 == 2 ? 8 : 0);
    // The subtotal is literal text, not computed from the rows, so changing the accounts does not
    // change it.
    accounts.rows << reportRow({QString(), QStringLiteral("Subtotal"), QString(), QStringLiteral("784,000.00")},
                               ReportRowStyle::Subtotal);

    ReportTable journal = reportTableOf(70, QStringLiteral("Journal Lines"));
    journal.section = QStringLiteral("§ 2");
    journal.columns.insert(1, reportColumn(QStringLiteral("Status"), 1.2, 132));
    for (int i = 0; i < journal.rows.size(); ++i)
        journal.rows[i].cells.insert(1,
                                     i % 4 == 0       ? QStringLiteral("Unpaid")
                                         : i % 4 == 1 ? QStringLiteral("Paid")
                                         : i % 4 == 2 ? QStringLiteral("Void")
                                                      : QStringLiteral("—"));
    // Appended after the loop because it already has three cells; added earlier, it would be given
    // a status as a fourth and its amount would shift out of the Amount column.
    journal.rows << reportRow({QStringLiteral("GRAND TOTAL"), QString(), QStringLiteral("KES 1,482,300.00")},
                              ReportRowStyle::GrandTotal);
    d.tables = {accounts, journal};
    // Called last, when tiles and both tables are in place, so that it works on the complete
    // document.
    ReportCommonTail::finish(d);
    return d;
}

} // namespace zuvenika::test
