// Monthly budgets: a month's own value over the standing default, the month read from a date,
// refusals, and the actuals gathered from documents, bills and journals, with money received on a
// debt or into a wallet left out of income.
#include "FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/finance/BudgetVarianceLine.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstBudgets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    void saveBill(const QString& ref, const QString& code, double subtotal, double total, double tax,
                  const QString& date, const QString& status = "paid")
    {
        ExpenseBill b;
        b.id = "bill-" + ref;
        b.tenant_id = "t1";
        b.ref_number = ref;
        b.expense_account_code = code;
        b.subtotal = subtotal;
        b.total_amount = total;
        b.tax_amount = tax;
        b.expense_date = date;
        b.status = status;
        QVERIFY(db().upsertExpenseBill(b, false));
    }
    const BudgetVarianceLine* row(const std::vector<BudgetVarianceLine>& rows, const QString& code)
    {
        for (const BudgetVarianceLine& r : rows)
            if (r.accountCode == code)
                return &r;
        return nullptr;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2024, 5, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
    }
    void cleanup() { t.reset(); }

    void monthOverDefault()
    {
        db().setMonthlyAccountBudget("", "2024-04", "6100", 50000, true);
        db().setMonthlyAccountBudget("", "2024-05", "6100", 0, false);
        QCOMPARE(db().getMonthlyBudgets("", "2024-05").value("6100", -1), 0.0);
        QCOMPARE(db().getMonthlyBudgets("", "2024-06").value("6100", -1), 50000.0);
        QCOMPARE(db().getMonthlyBudgets("", "2024-04").value("6100", -1), 50000.0);
        QCOMPARE(db().getSecret("monthly_budgets_t1_2024-05"), QStringLiteral("{\"6100\":0}"));
        QCOMPARE(db().getSecret("monthly_budgets_default_t1"), QStringLiteral("{\"6100\":50000}"));
    }

    void setsWhatItCan_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("negative as 0") << "2024-05" << "6100" << -100.0 << "monthly_budgets_t1_2024-05" << "{\"6100\":0}";
        QTest::newRow("a date's month") << " 2024-05-17" << " 6200 " << 750.0 << "monthly_budgets_t1_2024-05"
                                        << "{\"6200\":750}";
        QTest::newRow("empty month: this month") << "" << "6200" << 5.0 << "monthly_budgets_t1_2024-05"
                                                 << "{\"6200\":5}";
        QTest::newRow("empty code") << "2024-05" << "  " << 100.0 << "monthly_budgets_t1_2024-05" << "";
    }
    void setsWhatItCan()
    {
        QFETCH(QString, month);
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        db().setMonthlyAccountBudget("t1", month, code, amount, false);
        QCOMPARE(db().getSecret(key), stored);
        QCOMPARE(changed.count(), stored.isEmpty() ? 0 : 1);
        QVERIFY(db().getSecret("monthly_budgets_default_t1").isEmpty());
    }

    void unreadableMonthIsLeftAlone()
    {
        QVERIFY(db().setSecret("monthly_budgets_t1_2024-05", "not json"));
        db().setMonthlyAccountBudget("t1", "2024-05", "6100", 100, true);
        QCOMPARE(db().getSecret("monthly_budgets_t1_2024-05"), QStringLiteral("not json"));
        QVERIFY(db().getSecret("monthly_budgets_default_t1").isEmpty());
        QVERIFY(db().getMonthlyBudgets("t1", "2024-05").isEmpty());
    }

    void actuals()
    {
        FinancialDocument taxed = saveDoc(db(), "RCT-1", "receipt", "paid", 1160, "2024-05-03T10:00:00.000Z");
        taxed.subtotal = 0;
        taxed.tax_total = 160;
        QVERIFY(db().saveDocument(taxed, false));
        saveDoc(db(), "INV-1", "invoice", "unpaid", 2000, "2024-05-04T10:00:00.000Z");
        saveDoc(db(), "INV-2", "invoice", "void", 900, "2024-05-04T11:00:00.000Z");
        saveDoc(db(), "QT-1", "quote", "sent", 800, "2024-05-04T12:00:00.000Z");
        saveDoc(db(), "INV-3", "invoice", "unpaid", 700, "2024-04-30T12:00:00.000Z");
        saveDoc(db(), "RCT-2", "receipt", "paid", 5000, "2024-05-05T10:00:00.000Z", {{"is_wallet_topup", true}});
        saveDoc(db(), "RCT-3", "receipt", "paid", 3000, "2024-05-05T11:00:00.000Z", {{"is_debt_repayment", true}});
        saveBill("EXP-1", "", 300, 300, 0, "2024-05-06");
        saveBill("EXP-2", "6100", 0, 580, 80, "2024-05-07");
        saveBill("EXP-3", "6100", 999, 999, 0, "2024-04-07");
        saveBill("EXP-4", "6100", 777, 777, 0, "2024-05-08", "void");
        JournalEntry j;
        j.id = "j1";
        j.tenant_id = "t1";
        j.entry_number = "JRN-0001";
        j.entry_date = "2024-05-20";
        j.lines = {JournalLine{"6700", "Depreciation Expense", 2000, 0, ""},
                   JournalLine{"1500", "Property, Equipment & Fixed Assets", 0, 2000, ""}};
        QVERIFY(db().upsertJournalEntry(j, false));
        LedgerAccount dormant;
        for (const LedgerAccount& a : db().getLedgerAccounts("t1", true))
            if (a.code == "6200")
                dormant = a;
        dormant.is_active = false;
        QVERIFY(db().upsertLedgerAccount(dormant, false));
        db().setMonthlyAccountBudget("t1", "2024-05", "6200", 400, false);
        db().setMonthlyAccountBudget("t1", "2024-05", "6100", 450, false);
        db().setMonthlyAccountBudget("t1", "2024-05", "1010", 99, false);

        const std::vector<BudgetVarianceLine> rows = db().computeBudgetVsActuals("", "2024-05");
        QVERIFY(row(rows, "4000") && row(rows, "6100") && row(rows, "6600") && row(rows, "6700"));
        QCOMPARE(row(rows, "4000")->actual, 3000.0); // 1,000 net of the taxed receipt and the 2,000 invoice
        QCOMPARE(row(rows, "4000")->accountType, QStringLiteral("Income"));
        QCOMPARE(row(rows, "6600")->actual, 300.0);
        QCOMPARE(row(rows, "6100")->actual, 500.0);
        QCOMPARE(row(rows, "6100")->budget, 450.0);
        QCOMPARE(row(rows, "6100")->month, QStringLiteral("2024-05"));
        QCOMPARE(row(rows, "6700")->actual, 2000.0);
        QVERIFY(!row(rows, "6200"));
        QVERIFY(!row(rows, "1500") && !row(rows, "1010"));
        for (std::size_t i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i - 1].accountCode < rows[i].accountCode);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBudgets)
#include "tst_budgets.moc"
