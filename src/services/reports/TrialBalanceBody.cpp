/*
 * Turns the store's chart of accounts into the body of a trial balance: one schedule table, four
 * summary tiles and five chart slices. A single pass over the accounts places each balance in the
 * debit or credit column and adds it to the column totals and to a per-class sum. The totals then
 * feed the closing row and the tiles, and the class sums feed the chart, so the loop has to finish
 * before any of those are written. Only the given document is changed, and nothing is kept between
 * calls.
 */
#include "services/reports/TrialBalanceBody.h"

#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/ledger/LedgerAccount.h"

#include <cmath>

namespace zuvenika {

namespace {

// Both numbers are Qt alignment flags added up: 128 centres vertically, with 1 for left (129) or 2
// for right (130).
constexpr int kTrialLeft = 129;  // left, vertically centred
constexpr int kTrialRight = 130; // right, vertically centred

// True for the types whose positive balance belongs in the debit column. The match is exact and
// case-sensitive, and every other type counts as credit by nature.
bool trialDebitNormal(const QString& type)
{
    return type == QLatin1String("Asset") || type == QLatin1String("COGS") || type == QLatin1String("Expense");
}

// The classes of the chart, in the order the chart draws them.
enum class TrialClass : int { Assets, Equity, Liabilities, Revenue, Costs };
// Sizes the array that is indexed by the enum's values, so a class added to TrialClass must raise
// this too.
constexpr int kTrialClassCount = 5;

TrialClass trialClassOf(const QString& type)
{
    if (type == QLatin1String("Asset"))
        return TrialClass::Assets;
    if (type == QLatin1String("Equity"))
        return TrialClass::Equity;
    if (type == QLatin1String("Liability"))
        return TrialClass::Liabilities;
    if (type == QLatin1String("Income") || type == QLatin1String("Revenue"))
        return TrialClass::Revenue;
    // COGS and Expense arrive here, along with any type not named above, so every account lands in
    // some slice.
    return TrialClass::Costs;
}

} // namespace

void TrialBalanceBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    d.reference = QStringLiteral("FIN-TB");
    d.badgeText = QStringLiteral("DOUBLE-ENTRY GENERAL LEDGER TRIAL BALANCE");
    d.title = QStringLiteral("General Ledger Trial Balance");
    d.subtitle = QStringLiteral("Verification of Debit and Credit balances across all active Chart of Accounts ledgers.");
    d.periodText = QStringLiteral("As at ") + context.english.toString(context.to, QStringLiteral("dd MMM yyyy"));

    // The books' own balances: what they leave between debits and credits stays a difference. The
    // documents' share comes from the totals their writers keep, so the statement costs the same
    // however many documents the shop holds.
    const QList<LedgerAccount> accounts = context.store->computeChartOfAccountsFromKeptTotals(context.tenantId);

    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Chart of Accounts Debit & Credit Schedule");
    t.columns = {{QStringLiteral("Code"), 0.9, kTrialLeft, true},
                 {QStringLiteral("Account Title"), 3.4, kTrialLeft, false},
                 {QStringLiteral("Type"), 1.3, kTrialLeft, false},
                 {QStringLiteral("Debit (") + context.currency + u')', 1.8, kTrialRight, true},
                 {QStringLiteral("Credit (") + context.currency + u')', 1.8, kTrialRight, true}};
    t.rows.reserve(accounts.size() + 1);
    // An amount of half a cent or less prints as a dash, which also fills the unused column of
    // each row. The totals still add the unrounded amount.
    const auto column = [&](double amount) {
        return amount > 0.005 ? context.bare(amount) : QStringLiteral("—");
    };
    double debits = 0, credits = 0;
    double classSums[kTrialClassCount] = {};
    // Asset 500 gives true == true, a debit of 500; Asset -200 gives true == false, a credit of
    // 200; Liability -50 gives false == false, a debit of 50.
    for (const LedgerAccount& a : accounts) {
        // A balance against the account's nature goes to the other column.
        const bool onDebit = trialDebitNormal(a.account_type) == (a.balance >= 0);
        const double debit = onDebit ? std::abs(a.balance) : 0.0;
        const double credit = onDebit ? 0.0 : std::abs(a.balance);
        t.rows << ReportTableRow{.cells = {a.code, a.name, a.account_type.toUpper(), column(debit), column(credit)},
                                 .style = ReportRowStyle::Normal,
                                 .indent = 0};
        debits += debit;
        credits += credit;
        // Sizes are added without their sign, so no slice is negative and the five sums together
        // equal debits plus credits.
        classSums[int(trialClassOf(a.account_type))] += std::abs(a.balance);
    }
    // The empty strings hold the Code and Type places, so that the totals fall under the Debit and
    // Credit columns.
    t.rows << ReportTableRow{.cells = {QString(), QStringLiteral("Trial Balance Totals"), QString(), context.cur(debits),
                                       context.cur(credits)},
                             .style = ReportRowStyle::GrandTotal,
                             .indent = 0};
    d.tables << t;

    const double variance = std::abs(debits - credits);
    // Less than one whole currency unit counts as balanced: 0.99 passes, 1.00 raises the alert.
    // The tile shows the size of the gap, not which side is larger.
    const bool inBalance = variance < 1.0;
    d.tiles = {
        {.caption = QStringLiteral("ACTIVE LEDGER ACCOUNTS"),
         .valueText = QString::number(accounts.size()),
         .note = QStringLiteral("Chart of Accounts"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("TOTAL DEBITS (DR)"),
         .valueText = context.cur(debits),
         .note = QStringLiteral("Asset & expense balances"),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("TOTAL CREDITS (CR)"),
         .valueText = context.cur(credits),
         .note = QStringLiteral("Liability, equity & income"),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("VARIANCE (DR - CR)"),
         .valueText = context.cur(variance),
         .note = inBalance ? QStringLiteral("Books in balance") : QStringLiteral("Unbalanced adjustment"),
         .positive = inBalance,
         .alert = !inBalance},
    };

    d.chartTitle = QStringLiteral("GENERAL LEDGER ACCOUNT CLASS PROPORTION & DOUBLE-ENTRY DISTRIBUTION");
    // Each label is tied to its class by the enum value, so reordering this list changes the
    // drawing order without mixing up amounts.
    const struct
    {
        const char* label;
        TrialClass cls;
        const char* color;
    } slices[] = {{"Assets (Dr)", TrialClass::Assets, "#2563EB"},
                  {"Equity (Cr)", TrialClass::Equity, "#7C3AED"},
                  {"Liabilities (Cr)", TrialClass::Liabilities, "#D97706"},
                  {"Revenue (Cr)", TrialClass::Revenue, "#059669"},
                  {"COGS & Expenses (Dr)", TrialClass::Costs, "#E11D48"}};
    for (const auto& slice : slices)
        d.chartSlices.append({.label = QString::fromLatin1(slice.label),
                              .amount = classSums[int(slice.cls)],
                              .amountText = context.cur(classSums[int(slice.cls)]),
                              .colorHex = QString::fromLatin1(slice.color)});
}

} // namespace zuvenika
