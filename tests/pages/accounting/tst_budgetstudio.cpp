// The budget studio opened from the accounting page and driven as a user would: each account's
// status against its budget, the budgets saved for the month and as the default later months
// inherit, and the variance report written from the stored budgets and read back from the PDF.
#include "AccountingFixture.h"
#include "OutputReaders.h"
#include "RawSqlite.h"
#include "RecordingUrlHandler.h"
#include "RegisterCells.h"
#include "TestRegistry.h"

#include "core/MoneyText.h"
#include "store/families/finance/BudgetVarianceLine.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Each test seeds accounts, budgets and journals straight into the store, opens the studio over
// the page and acts on its widgets, then checks cells, toasts, stored budgets or the PDF.
// withStudio is the way in: its body runs while the dialog is up, and values needed afterwards are
// copied out to locals of the test. Seeding has to come before withStudio, because the table shows
// what the store held on opening. The month 2026-03 stands in this title, in the journal date and
// in the seeded budgets, so these must change together; a studio opened on another month would not
// match the title and no body would run.
const QString kStudioTitle = QStringLiteral("Monthly Budgets vs. Actuals Variance Studio \u2014 2026-03");

// QVERIFY leaves only the function it stands in, so a refused write here marks the test failed but
// the caller carries on with its next step.
void studioAccount(AccountingFixture& f, const QString& code, const QString& type, const QString& name)
{
    LedgerAccount a;
    a.tenant_id = AccountingFixture::kTenant;
    a.code = code;
    a.name = name;
    a.account_type = type;
    a.sub_type = type;
    QVERIFY(f.store().upsertLedgerAccount(a, false));
}

// The month's actual of an account, as a journal's debit to it.
void studioActual(AccountingFixture& f, const QString& code, double amount)
{
    JournalEntry e;
    e.id = VaultCore::newUuid();
    e.tenant_id = AccountingFixture::kTenant;
    e.entry_number = QStringLiteral("JRN-") + e.id.left(6);
    e.entry_date = QStringLiteral("2026-03-05");
    e.memo = QStringLiteral("Month's actual");
    // The two lines balance: an amount of 2500 is debited to the account and credited to 1000,
    // matching both totals below. Income accounts are debited the same way, and the rows of
    // eachAccountAgainstItsBudget expect that amount as a positive actual.
    e.lines = {JournalLine{code, code, amount, 0, e.memo}, JournalLine{QStringLiteral("1000"), QString(), 0, amount, e.memo}};
    e.total_debit = amount;
    e.total_credit = amount;
    QVERIFY(f.store().upsertJournalEntry(e, false));
}

// Runs body once the studio shows over the page, then closes it.
void withStudio(AccountingFixture& f, const std::function<void(QDialog*)>& body)
{
    // Tells a body that ran from a dialog that never appeared or had another title. Without it
    // such a test would pass with none of the body's checks made.
    bool shown = false;
    QObject watch;
    // Set up before the dialog is opened, so that it is waiting when the title shows. The handler
    // holds references to shown and body, which live only as long as this call, so it must not run
    // later than that.
    whenModalTitled(&watch, kStudioTitle, [&](QDialog* d) {
        shown = true;
        body(d);
    });
    f.page().openBudgetsVarianceDialog();
    f.settle();
    QVERIFY(shown);
}

// The separator is part of the match, so "681" does not find "6810 — Shop Rent". The result is -1
// when the account is not listed, which assetsAndInactiveAccountsAreNotListed relies on.
int studioRow(QDialog* d, const QString& code)
{
    QTableView* t = registerTable(d);
    for (int r = 0; r < rowCount(t); ++r)
        if (cellText(t, r, 0).startsWith(code + QStringLiteral(" \u2014 ")))
            return r;
    return -1;
}

// Gives null when the cell holds no widget or no box of that name. Callers that go straight to
// value() or setValue() need a row that exists.
QDoubleSpinBox* studioBudget(QDialog* d, int row)
{
    QWidget* cell = cellWidget(registerTable(d), row, 2);
    return cell ? cell->findChild<QDoubleSpinBox*>(QStringLiteral("MonthlyBudget")) : nullptr;
}

// The whole caption must match, including the two spaces the studio's captions begin with.
QPushButton* studioButton(QDialog* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// The temporary folder lasts as long as the test object and is shared by the tests that export, so
// each uses a file name of its own. Stored data is not shared this way: each test opens its own
// fixture.
class TstBudgetStudio : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Expenses and COGS count what is left, 10,000 - 8,990 = + 1,010, while income counts what was
    // earned past the target, 5,000 - 50,000 = - 45,000. The rows sit on both sides of each limit:
    // 89.9 % and 90.0 %, then exactly the budget and just over it.
    void eachAccountAgainstItsBudget_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("budget");
        QTest::addColumn<double>("actual");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("variance");
        QTest::newRow("spent to the budget is near the limit")
            << "Expense" << 10000.0 << 10000.0 << "NEAR LIMIT  (100.0%)" << "#D97706" << "+ KES 0.00";
        // 10,000.50 of 10,000 is 100.005 %, which shows as 100.0 % just like the row above. The
        // status therefore has to come from the amounts and not from the rounded percentage.
        QTest::newRow("half a shilling over is overspent")
            << "Expense" << 10000.0 << 10000.5 << "OVERSPENT  (100.0%)" << "#DC2626" << "- KES 0.50";
        QTest::newRow("89.9 % is on track")
            << "Expense" << 10000.0 << 8990.0 << "ON TRACK  (89.9%)" << "#059669" << "+ KES 1,010.00";
        QTest::newRow("90.0 % is near the limit")
            << "COGS" << 10000.0 << 9000.0 << "NEAR LIMIT  (90.0%)" << "#D97706" << "+ KES 1,000.00";
        QTest::newRow("an income target short of its mark is on track")
            << "Income" << 50000.0 << 5000.0 << "ON TRACK  (10.0%)" << "#059669" << "- KES 45,000.00";
        QTest::newRow("an income target passed is on track")
            << "Income" << 1000.0 << 3000.0 << "ON TRACK  (300.0%)" << "#059669" << "+ KES 2,000.00";
        // With a budget of zero there is no percentage to work out, so the status carries none,
        // and the whole actual counts against the account.
        QTest::newRow("no budget") << "Expense" << 0.0 << 300.0 << "No Budget Set" << "#64748B" << "- KES 300.00";
    }
    void eachAccountAgainstItsBudget()
    {
        QFETCH(QString, type);
        QFETCH(double, budget);
        QFETCH(double, actual);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(QString, variance);
        AccountingFixture f;
        QVERIFY(f.open());
        studioAccount(f, QStringLiteral("6810"), type, QStringLiteral("Shop Rent"));
        f.store().setMonthlyAccountBudget(AccountingFixture::kTenant, QStringLiteral("2026-03"),
                                          QStringLiteral("6810"), budget, false);
        studioActual(f, QStringLiteral("6810"), actual);
        withStudio(f, [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QCOMPARE(headerText(t, 3), QStringLiteral("Actual (2026-03)"));
            const int r = studioRow(d, QStringLiteral("6810"));
            // Leaves the body before a row of -1 reaches studioBudget, whose result is used below
            // without a null check.
            QVERIFY(r >= 0);
            QCOMPARE(cellText(t, r, 0), QStringLiteral("6810 \u2014 Shop Rent"));
            QCOMPARE(cellText(t, r, 1), type);
            QCOMPARE(studioBudget(d, r)->value(), budget);
            QCOMPARE(studioBudget(d, r)->prefix(), QStringLiteral("KES "));
            QCOMPARE(cellText(t, r, 3), QStringLiteral("KES ") + moneyText(actual));
            QCOMPARE(cellText(t, r, 4), variance);
            QCOMPARE(cellText(t, r, 5), status);
            QCOMPARE(cellColour(t, r, 5), QColor(colour));
            QVERIFY(cellBold(t, r, 5));
        });
    }

    void assetsAndInactiveAccountsAreNotListed()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        studioAccount(f, QStringLiteral("1810"), QStringLiteral("Asset"), QStringLiteral("Till Safe"));
        studioAccount(f, QStringLiteral("6820"), QStringLiteral("Expense"), QStringLiteral("Old Rent"));
        studioAccount(f, QStringLiteral("6830"), QStringLiteral("Expense"), QStringLiteral("New Rent"));
        // Read back from the store so that the second upsert changes the account already there,
        // with its other fields kept; studioAccount does not hand back what it saved.
        LedgerAccount old;
        for (const LedgerAccount& a : f.store().getLedgerAccounts(AccountingFixture::kTenant, false))
            if (a.code == QLatin1String("6820"))
                old = a;
        old.is_active = false;
        QVERIFY(f.store().upsertLedgerAccount(old, false));
        // Even a budget of its own must not bring an asset account into the table.
        f.store().setMonthlyAccountBudget(AccountingFixture::kTenant, "2026-03", "1810", 500, true);
        withStudio(f, [&](QDialog* d) {
            // The active expense account is the control: it proves the table was filled, so the
            // two results of -1 mean left out and not an empty table.
            QVERIFY(studioRow(d, QStringLiteral("6830")) >= 0);
            QCOMPARE(studioRow(d, QStringLiteral("1810")), -1);
            QCOMPARE(studioRow(d, QStringLiteral("6820")), -1);
        });
    }

    void aSaveIsTheNextMonthsDefault()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        studioAccount(f, QStringLiteral("6810"), QStringLiteral("Expense"), QStringLiteral("Shop Rent"));
        f.page();
        QStringList pageToasts;
        withStudio(f, [&](QDialog* d) {
            const int r = studioRow(d, QStringLiteral("6810"));
            QVERIFY(r >= 0);
            studioBudget(d, r)->setValue(25000);
            studioButton(d, QStringLiteral("  Save Monthly Budgets"))->click();
            pageToasts = f.toasts();
            // The row is looked up afresh, since a save may fill the table again and leave the
            // earlier row number or spin box out of date.
            QCOMPARE(studioBudget(d, studioRow(d, QStringLiteral("6810")))->value(), 25000.0);
        });
        QCOMPARE(pageToasts, QStringList({QStringLiteral("Monthly Budgets Saved"),
                                          QStringLiteral("Updated targets & variance tracking for 2026-03.")}));
        // Nothing is saved for 2026-04 here, so finding 25,000 there shows that the save for March
        // also set the default. The start value of -1 keeps an account missing from the lines
        // apart from one with a budget of zero.
        for (const QString& month : {QStringLiteral("2026-03"), QStringLiteral("2026-04")}) {
            double stored = -1;
            for (const BudgetVarianceLine& l : f.store().computeBudgetVsActuals(AccountingFixture::kTenant, month))
                if (l.accountCode == QLatin1String("6810"))
                    stored = l.budget;
            QCOMPARE(stored, 25000.0);
        }
    }

    void aSaveTheStoreRefusedIsNotSaved()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        studioAccount(f, QStringLiteral("6810"), QStringLiteral("Expense"), QStringLiteral("Shop Rent"));
        f.page();
        {
            RawSqlite raw(f.dbPath());
            // Both triggers are needed because the save may insert a new row or update one. arg()
            // fills each %1, giving "no_budgets_INSERT BEFORE INSERT", and leaves the % that ends
            // the LIKE pattern alone. Triggers belong to the database file, so they also act on
            // the store's own connection after this block ends.
            for (const char* op : {"INSERT", "UPDATE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER no_budgets_%1 BEFORE %1 ON secure_kv WHEN NEW.k LIKE "
                                                "'monthly_budgets_%' BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                                     .arg(QLatin1String(op))));
        }
        QStringList studioToasts;
        QStringList pageToasts;
        withStudio(f, [&](QDialog* d) {
            studioBudget(d, studioRow(d, QStringLiteral("6810")))->setValue(25000);
            studioButton(d, QStringLiteral("  Save Monthly Budgets"))->click();
            studioToasts = toastTextsOn(d);
            pageToasts = f.toasts();
        });
        // value(0) gives an empty string when there is no toast, so a silent refusal fails the
        // comparison and does not stop on a bad index. The refusal shows on the studio, whereas a
        // successful save is announced on the page.
        QCOMPARE(studioToasts.value(0), QStringLiteral("Not saved"));
        QVERIFY(!pageToasts.contains(QStringLiteral("Monthly Budgets Saved")));
    }

    void theReportShowsTheStoredBudgets()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // The code and name hold <, > and & so that text placed in the report as markup without
        // escaping would come out altered or lost.
        studioAccount(f, QStringLiteral("6<1>"), QStringLiteral("Expense"), QStringLiteral("Tools <&> Spares"));
        f.store().setMonthlyAccountBudget(AccountingFixture::kTenant, "2026-03", "6<1>", 10000, false);
        studioActual(f, QStringLiteral("6<1>"), 2500);
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("variance.pdf"));
        QString proposed;
        QStringList pageToasts;
        withStudio(f, [&](QDialog* d) {
            // Differs from the stored 10,000 so the PDF shows which one the report used: 10,000 -
            // 2,500 leaves 7,500.00 and 25.0% used, and 77,777 must not appear.
            studioBudget(d, studioRow(d, QStringLiteral("6<1>")))->setValue(77777); // never saved
            whenModalShows<QFileDialog>([&](QFileDialog* save) {
                // The proposed name has to be read before chooseFile puts the test's own path in
                // its place.
                proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                chooseFile(save, path);
                // QFileDialog declares done() as protected, while in QDialog it is public. The
                // call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            studioButton(d, QStringLiteral("  Export Variance PDF"))->click();
            pageToasts = f.toasts();
        });
        QCOMPARE(proposed, QStringLiteral("Budget_Variance_2026-03.pdf"));
        QCOMPARE(pageToasts, QStringList({QStringLiteral("Budget Variance PDF Exported"), path}));
        QCOMPARE(opened.urls().size(), 1);
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("BUDGET VS. ACTUALS VARIANCE REPORT (2026-03)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("6<1> \u2014 Tools <&> Spares")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("10,000.00")));
        QVERIFY(text.contains(QStringLiteral("7,500.00")));
        QVERIFY(text.contains(QStringLiteral("25.0%")));
        QVERIFY(!text.contains(QStringLiteral("77,777")));
        QVERIFY(text.contains(QStringLiteral("\u2014"))); // the % used of accounts without a budget
    }

    void anUnwritablePathSavesNothing()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("kept.pdf"));
        // Compared byte for byte at the end. An export that opened the final path for writing
        // before it failed would already have emptied this file.
        const QByteArray earlier("%PDF-1.4 an earlier report, kept whole");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        // The part file beside it cannot be made: its name is taken by a folder.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".part")));
        QStringList studioToasts;
        QStringList pageToasts;
        withStudio(f, [&](QDialog* d) {
            whenModalShows<QFileDialog>([&](QFileDialog* save) {
                chooseFile(save, path);
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
            });
            studioButton(d, QStringLiteral("  Export Variance PDF"))->click();
            studioToasts = toastTextsOn(d);
            pageToasts = f.toasts();
        });
        QCOMPARE(studioToasts, QStringList({QStringLiteral("File not saved"), path}));
        QVERIFY(!pageToasts.contains(QStringLiteral("Budget Variance PDF Exported")));
        QVERIFY(opened.urls().isEmpty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlier);
    }

    void viewOnlyExportsButDoesNotSave()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        studioAccount(f, QStringLiteral("6810"), QStringLiteral("Expense"), QStringLiteral("Shop Rent"));
        // Set before the studio opens, so the dialog is built under these rights. The budget box
        // is then expected to be read-only, and the export stays available.
        QVERIFY(f.operateAs({{QStringLiteral("accounting.coa"), AccessLevel::ViewOnly}}));
        withStudio(f, [&](QDialog* d) {
            QVERIFY(studioButton(d, QStringLiteral("  Export Variance PDF"))->isEnabled());
            QVERIFY(!studioButton(d, QStringLiteral("  Save Monthly Budgets"))->isEnabled());
            QVERIFY(studioBudget(d, studioRow(d, QStringLiteral("6810")))->isReadOnly());
        });
    }
};

ZUVENIKA_TEST_MAIN(TstBudgetStudio)
#include "tst_budgetstudio.moc"
