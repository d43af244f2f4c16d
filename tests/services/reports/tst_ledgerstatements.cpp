// The balance sheet and the trial balance over the computed chart of accounts: the groups and their
// totals, earnings over the whole history, the accounting equation, the debit and credit columns by
// each type's nature, the class slices, and a ledger that does not balance shown as its difference.
#include "SalesReportCells.h"
#include "TestRegistry.h"

#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/ProfitFigures.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QTest>

using namespace zuvenika;
using test::RegisterShop;

namespace {

// An account of the shop's chart (the default one under the same code is replaced) holding that
// opening balance in its natural sign. Openings that do not balance stand against "3000".
void openAccount(RegisterShop& s, const QString& code, const QString& name, const QString& type, double opening,
                 const QString& subType = QString())
{
    LedgerAccount a;
    a.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    a.code = code;
    a.name = name;
    a.account_type = type;
    // Without a subtype the type serves for both, so "3000" opened as Equity is also classified as
    // Equity.
    a.sub_type = subType.isEmpty() ? type : subType;
    a.opening_balance = opening;
    QVERIFY(s.store().upsertLedgerAccount(a, false));
}

// The chart is created after the shop has opened, since && stops at a failed open. The result is
// returned rather than checked here, so that QVERIFY in the test itself can end the test.
bool openLedgerShop(RegisterShop& s)
{
    return s.open() && s.store().ensureDefaultChartOfAccounts(QString::fromLatin1(RegisterShop::kTenant));
}

// A journal whose credit goes to a code the chart lacks, so only its debit is placed.
void unplacedJournal(RegisterShop& s, double amount)
{
    // The entry balances in itself, with the same amount on both lines. The ledger does not:
    // account 6000 takes the debit, nothing takes the credit, and debits end up ahead by exactly
    // that amount.
    JournalEntry e;
    e.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    e.memo = QStringLiteral("Suspense clearing");
    // Designated initialisers have to follow the order in which the members are declared.
    e.lines = {{.account_code = "6000", .account_name = "Rent & Lease", .debit = amount, .credit = 0, .memo = {}},
               {.account_code = "9999", .account_name = "Old suspense", .debit = 0, .credit = amount, .memo = {}}};
    QVERIFY(s.store().upsertJournalEntry(e, false));
}

// The period starts 30 days before its end, so the default runs from 8 February to 10 March 2026.
// The earnings test names those two dates itself and has to be changed along with this span.
TypesetDocument ledgerReport(RegisterShop& s, ReportKind kind, const QDate& to = QDate(2026, 3, 10))
{
    return test::salesReport(s, kind, to.addDays(-30), to);
}

// Finds the first row whose cell in that column matches. Accounts are found by code in column 0,
// totals by their title in column 1 because their code cell is empty. A missing row gives an empty
// list, and value(3) of that is an empty string, so a test can expect "" for a row that must not
// be there.
QStringList rowCells(const ReportTable& t, const QString& first, int column = 0)
{
    for (const ReportTableRow& row : t.rows)
        if (row.cells.value(column) == first)
            return row.cells;
    return {};
}

} // namespace

class TestLedgerStatements : public QObject
{
    Q_OBJECT

private slots:
    void balanceSheetSchedule()
    {
        // The openings balance by themselves: 5,000 + 1,500 + 400 on the debit side, 1,200 + 4,000
        // - 300 + 2,000 on the credit side, 6,900 each. Nothing is therefore left over to be put
        // against 3000, and its 4,000 stands.
        RegisterShop s;
        QVERIFY(openLedgerShop(s));
        openAccount(s, "1000", "Cash Drawer & Petty Cash", "Asset", 5000, "Cash");
        openAccount(s, "1100", "Accounts Receivable (Customers)", "Asset", 1500, "AccountsReceivable");
        openAccount(s, "2000", "Accounts Payable (Suppliers)", "Liability", 1200, "AccountsPayable");
        openAccount(s, "3000", "Owner's Capital & Opening Equity", "Equity", 4000);
        openAccount(s, "3100", "Owner's Drawings / Distributions", "Equity", -300);
        openAccount(s, "4000", "Product & Retail Sales Revenue", "Income", 2000, "Sales");
        openAccount(s, "6000", "Rent & Lease", "Expense", 400, "OperatingExpense");
        // Rent paid two years before the period: still in the earnings.
        ExpenseBill rent;
        rent.id = "bill-rent-2024-05";
        rent.tenant_id = RegisterShop::kTenant;
        // The 500 of rent lowers the cash and the earnings alike, so the sheet still balances
        // after it.
        rent.subtotal = 500;
        rent.total_amount = 500;
        rent.expense_date = "2024-05-02";
        QVERIFY(s.store().upsertExpenseBill(rent, false));

        const TypesetDocument d = ledgerReport(s, ReportKind::BalanceSheet);
        QCOMPARE(d.reference, QStringLiteral("FIN-BS"));
        QCOMPARE(d.periodText, QStringLiteral("As at 10 Mar 2026"));
        const ReportTable& t = d.tables.at(0);
        QCOMPARE(t.columns.last().title, QStringLiteral("Balance (KES)"));
        // 5,000 opened less the 500 of rent.
        QCOMPARE(rowCells(t, "1000"), QStringList({"1000", "Cash Drawer & Petty Cash", "Cash", "4,500.00"}));
        QCOMPARE(rowCells(t, "3100"), QStringList({"3100", "Owner's Drawings / Distributions", "Equity", "(300.00)"}));
        // The period's own earnings are its profit and loss (nothing was sold or spent in it); the
        // opening balances and the rent of 2024 are earnings brought forward.
        // Every classification in words, never a code.
        QCOMPARE(rowCells(t, "1100").value(2), QStringLiteral("Accounts Receivable"));
        QCOMPARE(rowCells(t, "2000").value(2), QStringLiteral("Accounts Payable"));
        // 2,000 of income less 400 of opening cost less the 500 of rent.
        QCOMPARE(rowCells(t, "3800"),
                 QStringList({"3800", "Retained Earnings Brought Forward", "Retained Earnings", "1,100.00"}));
        QCOMPARE(rowCells(t, "3900"),
                 QStringList({"3900", "Current Period Net Earnings / (Loss)", "Retained Earnings", "0.00"}));
        // Income and cost accounts only feed the earnings line.
        QVERIFY(rowCells(t, "4000").isEmpty() && rowCells(t, "6000").isEmpty());
        // Assets are 4,500 + 1,500. Equity is 4,000 - 300 + 1,100 + 0 = 4,800, and with the 1,200
        // owed it comes to the same 6,000.
        QCOMPARE(rowCells(t, "Total Assets", 1).value(3), QStringLiteral("KES 6,000.00"));
        QCOMPARE(rowCells(t, "Total Liabilities", 1).value(3), QStringLiteral("KES 1,200.00"));
        QCOMPARE(rowCells(t, "Total Owner's Equity", 1).value(3), QStringLiteral("KES 4,800.00"));
        QCOMPARE(t.rows.last().cells,
                 QStringList({"", "Total Liabilities & Owner's Equity", "", "KES 6,000.00"}));
        QCOMPARE(t.rows.last().style, ReportRowStyle::GrandTotal);
        // Headings, then the accounts of each group in code order, indented.
        QStringList shape;
        // Reduces the table to one word for each row: the first three characters of a heading,
        // otherwise the code, which is empty for a total. "I. ", "II." and "III" are what the cut
        // leaves of the three numbered headings.
        for (const ReportTableRow& row : t.rows)
            shape << (row.style == ReportRowStyle::Section ? row.cells.value(1).left(3) : row.cells.value(0));
        // The codes this test did not open, such as 1020 and 2400, come from the default chart, so
        // a change to that chart changes this list. There is no 3950 because nothing was earned
        // after the period.
        QCOMPARE(shape, QStringList({"I. ", "1000", "1010", "1020", "1100", "1200", "1500", "", "II.", "2000",
                                     "2100", "2200", "2400", "2500", "", "III", "3000", "3100", "3800", "3900", "",
                                     ""}));
        // An account without any movement is still listed, at zero.
        QCOMPARE(rowCells(t, "1010").value(3), QStringLiteral("0.00"));
        // Row 0 is the first heading, so row 1 is the first account under it.
        QCOMPARE(t.rows.at(1).indent, 14);
        QCOMPARE(test::tileOf(d, "ACCOUNTING EQUATION").valueText, QStringLiteral("BALANCED"));
        QCOMPARE(d.preparerCaption, QStringLiteral("Prepared By (Accountant)"));
        QCOMPARE(d.reviewerCaption, QStringLiteral("Approved By (Director / Owner)"));
    }

    // A sale's earnings stand in the line of the days it was made in, by the local day: the period
    // runs from 8 Feb to 10 Mar 2026 (Nairobi, three hours ahead of UTC). The period's line is the
    // profit and loss statement's net profit for the same days, as read from every document.
    void earningsByTheDayTheSaleWasMade_data()
    {
        // The three texts are the balances of rows 3800, 3900 and 3950. An empty one means that
        // the row is absent: the period's own line is there even at 0.00, the other two appear
        // when there are earnings to show.
        QTest::addColumn<QString>("madeAt");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("within");
        QTest::addColumn<QString>("after");
        // 20:59:59 UTC is 23:59:59 in Nairobi on 7 February, one second short of the period.
        QTest::newRow("the last second of the day before") << "2026-02-07T20:59:59Z" << "1,000.00" << "0.00" << "";
        // One second later it is midnight in Nairobi and 8 February has begun, although the UTC
        // date is still the 7th.
        QTest::newRow("the period's first midnight") << "2026-02-07T21:00:00Z" << "" << "1,000.00" << "";
        QTest::newRow("the last second of its last day") << "2026-03-10T20:59:59Z" << "" << "1,000.00" << "";
        // 21:00 UTC on 10 March is already 11 March in Nairobi, so the sale falls after the
        // period.
        QTest::newRow("the midnight after it") << "2026-03-10T21:00:00Z" << "" << "0.00" << "1,000.00";
        QTest::newRow("a time that does not read counts in it") << "not a time" << "" << "1,000.00" << "";
    }

    // One sale is read by two routes, the balance sheet and the store's profit figures, and both
    // must put it in the same one of the three spans.
    void earningsByTheDayTheSaleWasMade()
    {
        QFETCH(QString, madeAt);
        QFETCH(QString, before);
        QFETCH(QString, within);
        QFETCH(QString, after);
        RegisterShop s;
        QVERIFY(openLedgerShop(s));
        // 1,200.00 with 200.00 of tax: 1,000.00 of sales, no cost.
        s.doc(QStringLiteral("receipt"), QStringLiteral("R-1"), QStringLiteral("paid"), 1200, QStringLiteral("Cash"),
              QString(), madeAt);
        QVERIFY(s.allSaved());
        const TypesetDocument d = ledgerReport(s, ReportKind::BalanceSheet);
        const ReportTable& t = d.tables.at(0);
        QCOMPARE(rowCells(t, "3800").value(3), before);
        QCOMPARE(rowCells(t, "3900").value(3), within);
        QCOMPARE(rowCells(t, "3950").value(3), after);
        // The same days that ledgerReport() uses by default; with others the two readings could
        // not be compared.
        const ProfitPeriods read = s.store().computeProfitFigures(QString::fromLatin1(RegisterShop::kTenant),
                                                                  QDate(2026, 2, 8), QDate(2026, 3, 10));
        // Turns the printed balance back into a number: "1,000.00" loses its comma and reads as
        // 1000. An absent row gives an empty text and so 0, which matches a span without profit. A
        // loss in parentheses would not parse, so the helper suits the profits seeded here.
        const auto figure = [&](const char* code) { return rowCells(t, code).value(3).remove(u',').toDouble(); };
        QCOMPARE(figure("3800"), read.before.netProfit());
        QCOMPARE(figure("3900"), read.within.netProfit());
        QCOMPARE(figure("3950"), read.after.netProfit());
        QCOMPARE(test::tileOf(d, "ACCOUNTING EQUATION").valueText, QStringLiteral("BALANCED"));
    }

    void balanceSheetEquation_data()
    {
        // Assets are 1,000 in all the rows, and liabilities plus equity come to 1,000 less the
        // Revenue account. That account's balance is thus exactly the gap in the equation.
        QTest::addColumn<double>("liabilities");
        QTest::addColumn<double>("revenueTyped"); // on an account of type "Revenue", which the sheet leaves out
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("liabilitiesAlert");
        QTest::addColumn<bool>("equityAlert");
        // 1,200 owed against assets of 1,000 leaves equity at -200, so both tiles raise their
        // alert.
        QTest::newRow("liabilities above zero, equity below") << 1200.0 << 0.0 << "BALANCED" << true << true;
        // A gap of 0.99 still counts as balanced. The next row has 1.00 and does not, which fixes
        // the limit between them.
        QTest::newRow("no liabilities; 0.99 left out") << 0.0 << 0.99 << "BALANCED" << false << false;
        // Equity is 1,000 + 200 - 1 = 1,199. With liabilities of -200 that makes 999 against
        // assets of 1,000.
        QTest::newRow("liabilities below zero; 1.00 left out") << -200.0 << 1.0 << "CHECK" << false << false;
        QTest::newRow("a Revenue account in no row and no sum") << 0.0 << 50.0 << "CHECK" << false << false;
    }

    void balanceSheetEquation()
    {
        QFETCH(double, liabilities);
        QFETCH(double, revenueTyped);
        QFETCH(QString, equation);
        QFETCH(bool, liabilitiesAlert);
        QFETCH(bool, equityAlert);
        RegisterShop s;
        QVERIFY(openLedgerShop(s));
        openAccount(s, "1000", "Cash Drawer & Petty Cash", "Asset", 1000);
        openAccount(s, "2000", "Accounts Payable (Suppliers)", "Liability", liabilities);
        // With zero the account is not created at all, so the first row tests the equation without
        // it.
        if (revenueTyped != 0)
            openAccount(s, "4900", "Other Revenue", "Revenue", revenueTyped);
        // 3000 takes what the openings leave: 1000 - liabilities - revenueTyped.
        const TypesetDocument d = ledgerReport(s, ReportKind::BalanceSheet);
        QVERIFY(rowCells(d.tables.at(0), "4900").isEmpty());
        QCOMPARE(test::tileOf(d, "ACCOUNTING EQUATION").valueText, equation);
        QVERIFY(test::tileOf(d, "ACCOUNTING EQUATION").positive);
        QVERIFY(!test::tileOf(d, "ACCOUNTING EQUATION").alert);
        const ReportSummaryTile owed = test::tileOf(d, "TOTAL LIABILITIES");
        QCOMPARE(owed.valueText, test::kesAmount(liabilities));
        // Raised by liabilities above zero; neither 0 nor -200 sets it.
        QCOMPARE(owed.alert, liabilitiesAlert);
        QVERIFY(!owed.positive);
        const ReportSummaryTile equity = test::tileOf(d, "TOTAL OWNER'S EQUITY");
        // Equity is what 3000 took as the remainder of the openings, since nothing was earned. For
        // the last row that is 1,000 - 0 - 50 = 950.
        QCOMPARE(equity.valueText, test::kesAmount(1000 - liabilities - revenueTyped));
        QCOMPARE(equity.alert, equityAlert);
        QCOMPARE(equity.positive, !equityAlert);
    }

    void trialBalanceColumnsAndSlices()
    {
        // Most of the openings have the opposite sign to their type's nature, to show that a
        // negative balance moves to the other column instead of being printed with a minus.
        RegisterShop s;
        QVERIFY(openLedgerShop(s));
        // An asset belongs on the debit side, so -250 is printed as 250.00 under credit. The
        // liability of -250 on the next line goes the other way, to debit.
        openAccount(s, "1010", "Business Bank Account (Checking)", "Asset", -250);
        openAccount(s, "2100", "VAT / Sales Tax Payable", "Liability", -250);
        openAccount(s, "1500", "Property, Equipment & Fixed Assets", "Asset", 0.004);
        openAccount(s, "4900", "Other Revenue", "Revenue", 300);
        // A type outside the usual ones; its positive balance is expected on the credit side.
        openAccount(s, "9100", "Clearing", "Suspense", 70);
        openAccount(s, "6100", "Utilities, Power & Internet", "Expense", -40);
        // 3000 takes the openings' 409.996 left on the debit side.
        const TypesetDocument d = ledgerReport(s, ReportKind::TrialBalance);
        QCOMPARE(d.reference, QStringLiteral("FIN-TB"));
        const ReportTable& t = d.tables.at(0);
        QCOMPARE(t.columns.at(3).title, QStringLiteral("Debit (KES)"));
        QCOMPARE(t.columns.at(4).title, QStringLiteral("Credit (KES)"));
        QCOMPARE(rowCells(t, "1010"), QStringList({"1010", "Business Bank Account (Checking)", "ASSET", "—", "250.00"}));
        QCOMPARE(rowCells(t, "2100"), QStringList({"2100", "VAT / Sales Tax Payable", "LIABILITY", "250.00", "—"}));
        // mid(2) drops the code and the name and leaves the type, the debit and the credit. An
        // amount that rounds to nothing is printed as a dash in both columns.
        QCOMPARE(rowCells(t, "1500").mid(2), QStringList({"ASSET", "—", "—"}));
        QCOMPARE(rowCells(t, "4900").mid(2), QStringList({"REVENUE", "—", "300.00"}));
        QCOMPARE(rowCells(t, "9100").mid(2), QStringList({"SUSPENSE", "—", "70.00"}));
        QCOMPARE(rowCells(t, "6100").mid(2), QStringList({"EXPENSE", "—", "40.00"}));
        QCOMPARE(rowCells(t, "3000").mid(2), QStringList({"EQUITY", "410.00", "—"}));
        // 0.004 is shown as nothing but counted: 250 + 0.004 + 409.996 on the debit side.
        QCOMPARE(t.rows.last().cells, QStringList({"", "Trial Balance Totals", "", "KES 660.00", "KES 660.00"}));
        // 25 accounts of the default chart, the two added under new codes (4900 and 9100) and the
        // total row. Accounts opened under a default code replace it and add no row. The tile
        // below counts the 27 accounts without the total.
        QCOMPARE(t.rows.size(), 25 + 2 + 1);
        QCOMPARE(test::tileOf(d, "ACTIVE LEDGER ACCOUNTS").valueText, QStringLiteral("27"));
        // Label, amount and colour are joined into one text for each slice, so a mismatch shows
        // all three at once.
        QStringList slices;
        for (const ReportChartSlice& slice : d.chartSlices)
            slices << slice.label + '|' + slice.amountText + '|' + slice.colorHex;
        // Slices carry the size of a class without its sign. The Suspense account has no slice of
        // its own: its 70 is added to the 40 of account 6100, which gives the 110.00 of the
        // expenses slice.
        QCOMPARE(slices, QStringList({"Assets (Dr)|KES 250.00|#2563EB", "Equity (Cr)|KES 410.00|#7C3AED",
                                      "Liabilities (Cr)|KES 250.00|#D97706", "Revenue (Cr)|KES 300.00|#059669",
                                      "COGS & Expenses (Dr)|KES 110.00|#E11D48"}));
        QCOMPARE(d.chartTitle, QStringLiteral("GENERAL LEDGER ACCOUNT CLASS PROPORTION & DOUBLE-ENTRY DISTRIBUTION"));
    }

    void trialBalanceVariance_data()
    {
        // The amount posted by unplacedJournal(), and so the whole of the expected variance; zero
        // posts no journal.
        QTest::addColumn<double>("unplaced"); // journal amount the chart cannot place
        QTest::addColumn<QString>("variance");
        QTest::addColumn<QString>("note");
        QTest::newRow("balanced books") << 0.0 << "KES 0.00" << "Books in balance";
        // The variance is printed to the cent even where the note calls the books balanced: the
        // note changes at 1.00, the amount is never hidden.
        QTest::newRow("0.99 left") << 0.99 << "KES 0.99" << "Books in balance";
        QTest::newRow("1.00 left") << 1.0 << "KES 1.00" << "Unbalanced adjustment";
        QTest::newRow("250 left, 3000 in the chart") << 250.0 << "KES 250.00" << "Unbalanced adjustment";
    }

    // Takes one difference through three places that must agree: the store's own check, the
    // variance tile and the equation on the balance sheet.
    void trialBalanceVariance()
    {
        QFETCH(double, unplaced);
        QFETCH(QString, variance);
        QFETCH(QString, note);
        RegisterShop s;
        QVERIFY(openLedgerShop(s));
        // Equal openings on both sides leave no remainder for 3000. Its 800 can then be checked
        // further down to show that the journal's difference did not end up there.
        openAccount(s, "1000", "Cash Drawer & Petty Cash", "Asset", 800);
        openAccount(s, "3000", "Owner's Capital & Opening Equity", "Equity", 800);
        if (unplaced > 0)
            unplacedJournal(s, unplaced);
        // The store fills in its check through the pointer. The tile is compared with that
        // difference too, so the report is held to the ledger's own figure as well as to the
        // expected text.
        TrialBalanceCheck check;
        s.store().computeChartOfAccountsWithBalances(QString::fromLatin1(RegisterShop::kTenant), &check);
        const TypesetDocument d = ledgerReport(s, ReportKind::TrialBalance);
        const ReportSummaryTile tile = test::tileOf(d, "VARIANCE (DR - CR)");
        QCOMPARE(tile.valueText, variance);
        QCOMPARE(tile.valueText, test::kesAmount(check.difference));
        QCOMPARE(tile.note, note);
        // Both flags turn at the same 1.00 as the note, and exactly one of them is set.
        QCOMPARE(tile.positive, unplaced < 1.0);
        QCOMPARE(tile.alert, unplaced >= 1.0);
        // The difference is left standing, never taken into opening equity.
        QCOMPARE(rowCells(d.tables.at(0), "3000").value(4), QStringLiteral("800.00"));
        // The balance sheet shows the same books: its equation fails as the ledger does.
        QCOMPARE(test::tileOf(ledgerReport(s, ReportKind::BalanceSheet), "ACCOUNTING EQUATION").valueText,
                 unplaced >= 1.0 ? QStringLiteral("CHECK") : QStringLiteral("BALANCED"));
    }

    // Run for both statements, since each prints its end date as the label of the whole document.
    void periodEndOnlyLabels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("balance sheet") << int(ReportKind::BalanceSheet);
        QTest::newRow("trial balance") << int(ReportKind::TrialBalance);
    }

    // The books hold opening balances alone, with no dated document. A dated sale would move
    // between the earnings lines of the balance sheet when the period moves, and the two documents
    // would then rightly differ.
    void periodEndOnlyLabels()
    {
        QFETCH(int, kind);
        RegisterShop s;
        QVERIFY(openLedgerShop(s));
        openAccount(s, "1000", "Cash Drawer & Petty Cash", "Asset", 800);
        openAccount(s, "4000", "Product & Retail Sales Revenue", "Income", 800);
        const TypesetDocument march = ledgerReport(s, ReportKind(kind));
        // The same shop once more, with an end date over a year earlier. The label should follow
        // that date while the figures stay as they are.
        const TypesetDocument older = ledgerReport(s, ReportKind(kind), QDate(2024, 12, 31));
        QCOMPARE(march.periodText, QStringLiteral("As at 10 Mar 2026"));
        QCOMPARE(older.periodText, QStringLiteral("As at 31 Dec 2024"));
        QCOMPARE(older.tables.size(), march.tables.size());
        // Compared cell by cell, so a failure stops at the first row that differs.
        for (int i = 0; i < march.tables.size(); ++i)
            for (int r = 0; r < march.tables.at(i).rows.size(); ++r)
                QCOMPARE(older.tables.at(i).rows.at(r).cells, march.tables.at(i).rows.at(r).cells);
        for (int i = 0; i < march.tiles.size(); ++i)
            QCOMPARE(older.tiles.at(i).valueText, march.tiles.at(i).valueText);
        for (int i = 0; i < march.chartSlices.size(); ++i)
            QCOMPARE(older.chartSlices.at(i).amountText, march.chartSlices.at(i).amountText);
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included after the class, as
// the line below does; without it the test does not link.
ZUVENIKA_TEST_MAIN(TestLedgerStatements)
#include "tst_ledgerstatements.moc"
