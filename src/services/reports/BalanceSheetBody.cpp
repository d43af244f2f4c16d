/*
 * Fills a document with the balance sheet, starting from one store call that returns the accounts
 * and also the earnings split by period. The account balances are summed by type, net earnings are
 * added to equity, and the same sums then feed the table's totals, the tiles and the balance
 * check. The sums therefore have to be complete before a row is written. Everything is written
 * into the document passed in, whose preparer name is read at the end.
 */
#include "services/reports/BalanceSheetBody.h"

#include "core/CodeWords.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/ProfitFigures.h"

#include <cmath>

namespace zuvenika {

namespace {

// Both values are sums of Qt alignment flags: 128 for vertical centring, plus 1 for left or 2 for
// right.
constexpr int kPositionLeft = 129;  // left, vertically centred
constexpr int kPositionRight = 130; // right, vertically centred
constexpr int kPositionIndent = 14;

// Headings and totals keep the default indent of 0; account and earnings lines pass
// kPositionIndent so that they stand inside their section.
ReportTableRow positionRow(const QStringList& cells, ReportRowStyle style, int indent = 0)
{
    return {.cells = cells, .style = style, .indent = indent};
}

} // namespace

void BalanceSheetBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    // The documents' share from the totals their writers keep, not from every document again; the
    // period's earnings from the same pass.
    ProfitPeriods periods;
    // One call gives two results: the accounts are returned and `periods` is filled through the
    // pointer, so the period figures further down can be read only after it.
    const QList<LedgerAccount> accounts =
        context.store->computeChartOfAccountsFromKeptTotals(context.tenantId, context.from, context.to, &periods);
    double assets = 0, liabilities = 0, equityAccounts = 0, income = 0, costs = 0;
    // Types are matched exactly, including case. An account of another type enters no sum here
    // and, as the sections filter on the same field, gets no row either.
    for (const LedgerAccount& a : accounts) {
        const QString& type = a.account_type;
        if (type == QLatin1String("Asset"))
            assets += a.balance;
        else if (type == QLatin1String("Liability"))
            liabilities += a.balance;
        else if (type == QLatin1String("Equity"))
            equityAccounts += a.balance;
        else if (type == QLatin1String("Income"))
            income += a.balance;
        else if (type == QLatin1String("COGS") || type == QLatin1String("Expense"))
            costs += a.balance;
    }
    // The earnings of every record the books hold, split by the period the statement names: its
    // own earnings are the profit and loss statement's net profit for the same days.
    const double netEarnings = income - costs;
    const double periodEarnings = periods.within.netProfit();
    const double laterEarnings = periods.after.netProfit();
    // Taken as the remainder, so the three earnings lines add up to the net earnings. With income
    // 1,000 and costs 600 the net is 400; if 250 falls within the period and 50 after it, 100 is
    // brought forward.
    const double earlierEarnings = netEarnings - periodEarnings - laterEarnings;
    // Income and cost accounts have no section of their own; their difference reaches the
    // statement only through equity.
    const double equity = equityAccounts + netEarnings;
    const double liabilitiesAndEquity = liabilities + equity;
    // The tolerance absorbs rounding in the summed doubles: a difference of 0.40 counts as
    // balanced, one of exactly 1.00 does not.
    const bool balanced = std::abs(assets - liabilitiesAndEquity) < 1.0;

    d.reference = QStringLiteral("FIN-BS");
    d.badgeText = QStringLiteral("STATEMENT OF FINANCIAL POSITION");
    d.title = QStringLiteral("Balance Sheet (Statement of Financial Position)");
    d.subtitle =
        QStringLiteral("Assets, Liabilities, and Owner's Equity computed from the double-entry General Ledger.");
    d.periodText = QStringLiteral("As at ") + context.english.toString(context.to, QStringLiteral("dd MMM yyyy"));

    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Schedule of Assets, Liabilities & Owner's Equity");
    // The order here fixes the order of the four cells in every row below.
    t.columns = {{QStringLiteral("Code"), 0.9, kPositionLeft, true},
                 {QStringLiteral("General Ledger Account"), 3.8, kPositionLeft, false},
                 {QStringLiteral("Classification"), 1.5, kPositionLeft, false},
                 {QStringLiteral("Balance (") + context.currency + u')', 2.0, kPositionRight, true}};
    // Appends the accounts of one type in the order the store returned them, including those with
    // a zero balance. The test is the same as in the summing loop, so the rows shown are the ones
    // their subtotal was built from.
    const auto group = [&](const char* type) {
        for (const LedgerAccount& a : accounts)
            if (a.account_type == QLatin1String(type))
                t.rows << positionRow({a.code, a.name, CodeWords::of(a.sub_type), context.bare(a.balance)}, ReportRowStyle::Normal,
                                      kPositionIndent);
    };
    // Fills only the name column; the empty strings keep the row at four cells.
    const auto heading = [&](const QString& text) {
        t.rows << positionRow({QString(), text, QString(), QString()}, ReportRowStyle::Section);
    };
    // Prints a sum computed earlier rather than adding up the rows, so `amount` must cover the
    // same accounts as the section above it.
    const auto total = [&](const QString& text, double amount, ReportRowStyle style) {
        t.rows << positionRow({QString(), text, QString(), context.cur(amount)}, style);
    };
    heading(QStringLiteral("I. ASSETS (Current & Inventory Assets)"));
    group("Asset");
    total(QStringLiteral("Total Assets"), assets, ReportRowStyle::Subtotal);
    heading(QStringLiteral("II. LIABILITIES (Payables & Tax Obligations)"));
    group("Liability");
    total(QStringLiteral("Total Liabilities"), liabilities, ReportRowStyle::Subtotal);
    heading(QStringLiteral("III. OWNER'S EQUITY & RETAINED EARNINGS"));
    group("Equity");
    // Earnings stand as lines of their own: no stored account holds them. Those of earlier days (and
    // the income and expense accounts' opening balances) and of days after the statement's own
    // show only when there are any.
    if (std::abs(earlierEarnings) > 0.005)
        t.rows << positionRow({QStringLiteral("3800"), QStringLiteral("Retained Earnings Brought Forward"),
                               QStringLiteral("Retained Earnings"), context.bare(earlierEarnings)},
                              ReportRowStyle::Normal, kPositionIndent);
    // Printed even when it is zero, unlike the lines before and after it, which need more than
    // half a cent either way.
    t.rows << positionRow({QStringLiteral("3900"), QStringLiteral("Current Period Net Earnings / (Loss)"),
                           QStringLiteral("Retained Earnings"), context.bare(periodEarnings)},
                          ReportRowStyle::Normal, kPositionIndent);
    if (std::abs(laterEarnings) > 0.005)
        t.rows << positionRow({QStringLiteral("3950"), QStringLiteral("Earnings Recorded After the Period End"),
                               QStringLiteral("Retained Earnings"), context.bare(laterEarnings)},
                              ReportRowStyle::Normal, kPositionIndent);
    // Includes all three earnings parts, even one too small to have a line.
    total(QStringLiteral("Total Owner's Equity"), equity, ReportRowStyle::Subtotal);
    total(QStringLiteral("Total Liabilities & Owner's Equity"), liabilitiesAndEquity, ReportRowStyle::GrandTotal);
    // The table is copied into the document, so rows added to `t` after this would not appear.
    d.tables << t;

    // The tiles reuse the table's sums, so both show the same figures. Any liability above zero
    // raises that tile's alert, while equity of exactly zero still counts as positive.
    d.tiles = {
        {.caption = QStringLiteral("TOTAL ASSETS"),
         .valueText = context.cur(assets),
         .note = QStringLiteral("Cash, bank, A/R & stock"),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("TOTAL LIABILITIES"),
         .valueText = context.cur(liabilities),
         .note = QStringLiteral("Supplier A/P, VAT & payroll"),
         .positive = false,
         .alert = liabilities > 0},
        {.caption = QStringLiteral("TOTAL OWNER'S EQUITY"),
         .valueText = context.cur(equity),
         .note = QStringLiteral("Capital + net earnings"),
         .positive = equity >= 0,
         .alert = equity < 0},
        {.caption = QStringLiteral("ACCOUNTING EQUATION"),
         .valueText = balanced ? QStringLiteral("BALANCED") : QStringLiteral("CHECK"),
         .note = QStringLiteral("Assets = Liab + Equity"),
         .positive = true,
         .alert = false},
    };

    d.preparerCaption = QStringLiteral("Prepared By (Accountant)");
    // Copies a field this method does not set, so the caller has to fill `preparedBy` beforehand
    // for the name to appear.
    d.preparerName = d.preparedBy;
    d.reviewerCaption = QStringLiteral("Approved By (Director / Owner)");
}

} // namespace zuvenika
