// The chart-of-accounts tab driven as a user would: the accounts with their type pills and signed
// balances, the journals of every source with their lines summary, the ledger account form
// (currency, a code already stored, a type the list lacks, refusals) and the journal form.
#include "AccountingFixture.h"
#include "RawSqlite.h"
#include "StandInCloud.h"
#include "TestRegistry.h"

#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Reads the account back from the store and not from the page's model, so a check on it proves
// what was saved. A code that is not stored gives a default account, and the comparisons that
// follow then fail on its empty fields instead of crashing.
LedgerAccount chartStoredAccount(AccountingFixture& f, const QString& code)
{
    for (const LedgerAccount& a : f.store().getLedgerAccounts(AccountingFixture::kTenant, false))
        if (a.code == code)
            return a;
    return LedgerAccount();
}

// Finds the row by code because the chart's order is the model's own business. The answer is -1
// when the code is not listed, so a caller checks it before making an index from it.
int chartRowOf(AccountingFixture& f, const QString& code)
{
    AccountTableModel* m = f.a().accountsModel();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->accountAt(r)->code == code)
            return r;
    return -1;
}

// Fills both sides as given, with no check that one of them is zero, so a test can also build odd
// lines such as a negative debit.
JournalLine chartJournalLine(const QString& code, double debit, double credit)
{
    JournalLine l;
    l.account_code = code;
    l.debit = debit;
    l.credit = credit;
    return l;
}

} // namespace

// Each test opens a fixture of its own, so nothing stored by one row reaches the next. The tests
// put accounts and journals in the store or type them into the forms, then check the page's models
// and what the store holds afterwards.
class TstAccountingChart : public QObject
{
    Q_OBJECT

private slots:
    void accountsShowTheirTypeAndBalance_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("opening");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("balance");
        QTest::newRow("asset") << "Asset" << 1200.0 << "ASSET"
                               << "#10B981"
                               << "KES 1,200.00";
        // The pill text is the type in capitals, but its colour goes by the exact spelling:
        // "asset" still reads ASSET yet gets #4F46E5, the colour Income has, and not the green of
        // "Asset".
        QTest::newRow("asset in lower case is no asset") << "asset" << 0.0 << "ASSET"
                                                         << "#4F46E5"
                                                         << "KES 0.00";
        QTest::newRow("cost of sales") << "COGS" << 0.0 << "COGS"
                                       << "#E11D48"
                                       << "KES 0.00";
        QTest::newRow("liability") << "Liability" << 0.0 << "LIABILITY"
                                   << "#D97706"
                                   << "KES 0.00";
        QTest::newRow("income") << "Income" << 0.0 << "INCOME"
                                << "#4F46E5"
                                << "KES 0.00";
        // The sign belongs between the currency and the digits, so -350 reads "KES -350.00".
        QTest::newRow("a balance below nothing keeps its sign") << "Asset" << -350.0 << "ASSET"
                                                                << "#10B981"
                                                                << "KES -350.00";
    }
    void accountsShowTheirTypeAndBalance()
    {
        QFETCH(QString, type);
        QFETCH(double, opening);
        QFETCH(QString, pill);
        QFETCH(QString, colour);
        QFETCH(QString, balance);
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        LedgerAccount a;
        a.tenant_id = AccountingFixture::kTenant;
        a.code = QStringLiteral("1999");
        a.name = QStringLiteral("Test Account");
        a.account_type = type;
        a.opening_balance = opening;
        // Stored before the page is first asked for, so the page's first reading of the chart
        // already includes it.
        QVERIFY(f.store().upsertLedgerAccount(a, false));
        f.page();
        const int row = chartRowOf(f, QStringLiteral("1999"));
        QVERIFY(row >= 0);
        AccountTableModel* m = f.a().accountsModel();
        // The pill is not the cell's display text: the delegate's own role carries it. If the
        // model put no chip there, value() would give a default one and the text comparison below
        // would fail.
        const auto chip =
            m->index(row, AccountTableModel::TypeColumn).data(PosCellDelegate::ChipRole).value<PaintedChip>();
        QCOMPARE(chip.text, pill);
        QCOMPARE(chip.colour, colour);
        QCOMPARE(m->index(row, AccountTableModel::BalanceColumn).data().toString(), balance);
    }

    // The chart shows an account's sub-type in words, never the code it is kept under.
    void subTypesReadAsWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("mobile money till") << "1020" << "Mobile Money";
        QTest::newRow("receivables") << "1100" << "Accounts Receivable";
        QTest::newRow("cost of goods sold") << "5000" << "Cost of Goods Sold";
        // This row guards the other direction: a sub-type that needs no translation must come
        // through as it is.
        QTest::newRow("a word already") << "1000" << "Cash";
    }
    void subTypesReadAsWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        f.page();
        const int row = chartRowOf(f, code);
        QVERIFY(row >= 0);
        QCOMPARE(f.a().accountsModel()->index(row, AccountTableModel::SubTypeColumn).data().toString(), words);
    }

    void theLinesSummary_data()
    {
        // The numbers are flat pairs. {500, 0, 0, 500} makes a first line with debit 500 and
        // credit 0, and a second with debit 0 and credit 500.
        QTest::addColumn<QList<double>>("sides"); // debit, credit per line
        QTest::addColumn<QString>("summary");
        QTest::newRow("a debit and a credit") << QList<double>{500, 0, 0, 500} << "1000 (Dr) \u00B7 3000 (Cr)";
        // Only a debit above zero reads as Dr. The first line has -20 and the second has neither
        // side filled, and both come out as Cr.
        QTest::newRow("a negative debit is a credit") << QList<double>{-20, 0, 0, 0} << "1000 (Cr) \u00B7 3000 (Cr)";
        QTest::newRow("no lines") << QList<double>() << "";
    }
    void theLinesSummary()
    {
        QFETCH(QList<double>, sides);
        QFETCH(QString, summary);
        JournalEntry e;
        const QStringList codes{QStringLiteral("1000"), QStringLiteral("3000")};
        // Steps one pair at a time, and i / 2 picks the code, so a row can hold four numbers at
        // most: there are two codes. An empty list never enters the loop and leaves an entry
        // without lines, whose summary is empty text.
        for (int i = 0; i + 1 < sides.size(); i += 2)
            e.lines << chartJournalLine(codes[i / 2], sides[i], sides[i + 1]);
        QCOMPARE(JournalTableModel::linesSummary(e), summary);
    }

    // A journal the user did not type, here one with the source "depreciation", must be listed
    // beside a manual one.
    void journalsOfEverySourceAreListed()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        for (const QString& source : {QStringLiteral("manual"), QStringLiteral("depreciation")}) {
            JournalEntry e;
            e.tenant_id = AccountingFixture::kTenant;
            // Makes 2026-03-02 for the manual entry and 2026-03-04 for the other. The dates differ
            // so that the order of the rows can be checked: the later entry is expected on row 0.
            e.entry_date = QStringLiteral("2026-03-0") + (source == QLatin1String("manual") ? u'2' : u'4');
            e.memo = source;
            e.source = source;
            // Both lines carry 2000 on opposite sides, so the entry balances. The debit column
            // must then show 2,000.00, the total of one side, and not the 4,000.00 that adding
            // both sides would give.
            e.lines = {chartJournalLine(QStringLiteral("6700"), 2000, 0),
                       chartJournalLine(QStringLiteral("1500"), 0, 2000)};
            QVERIFY(f.store().upsertJournalEntry(e, false));
        }
        f.page();
        JournalTableModel* m = f.a().journalsModel();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, JournalTableModel::MemoColumn).data().toString(), QStringLiteral("depreciation"));
        QCOMPARE(m->index(1, JournalTableModel::MemoColumn).data().toString(), QStringLiteral("manual"));
        QCOMPARE(m->index(0, JournalTableModel::LinesColumn).data().toString(),
                 QStringLiteral("6700 (Dr) \u00B7 1500 (Cr)"));
        QCOMPARE(m->index(0, JournalTableModel::DebitColumn).data().toString(), QStringLiteral("KES 2,000.00"));
    }

    // The fixture is opened for a tenant that keeps its books in UGX. The test never touches a
    // currency in the form, so the stored UGX can only have come from the form's own default.
    void aNewAccountTakesTheTenantsCurrency()
    {
        AccountingFixture f;
        QVERIFY(f.open(QStringLiteral("UGX")));
        f.page();
        // driveForm answers whether the form stayed open after the named button was pressed, so
        // the negation means the save went through and closed it.
        QVERIFY(!f.driveForm([&] { f.page().openAccountDialog(); },
                             [](QDialog* d) {
                                 // These two check what the form offers before anything is typed.
                                 // A failed comparison in here returns from the lambda only, so
                                 // the rest of the test still runs, although the failure is
                                 // recorded.
                                 QCOMPARE(d->findChild<QLineEdit*>("code")->text(), QStringLiteral("6700"));
                                 QCOMPARE(d->findChild<QComboBox*>("classification")->currentText(),
                                          QStringLiteral("Expense"));
                                 // The blanks around the code are deliberate. They must be trimmed
                                 // before saving, or the lookup of "6800" below would find no
                                 // account.
                                 d->findChild<QLineEdit*>("code")->setText(QStringLiteral(" 6800 "));
                                 d->findChild<QLineEdit*>("title")->setText(QStringLiteral("Generator Fuel"));
                                 d->findChild<QDoubleSpinBox*>("openingBalance")->setValue(-250);
                             },
                             QStringLiteral("  Save Account")));
        const LedgerAccount a = chartStoredAccount(f, QStringLiteral("6800"));
        QCOMPARE(a.name, QStringLiteral("Generator Fuel"));
        QCOMPARE(a.currency, QStringLiteral("UGX"));
        // The test types no sub-type. It is expected to equal the classification, which was left
        // at Expense.
        QCOMPARE(a.sub_type, QStringLiteral("Expense"));
        QCOMPARE(a.opening_balance, -250.0);
        // The standard chart holds 25 accounts, so the new one makes 26. The model is asked here,
        // which shows that the page read its list again after the save.
        QVERIFY(f.a().accountsModel()->rowCount() == 26);
    }

    void aBlankCodeOrTitleKeepsTheFormOpen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        // Each row leaves one field with nothing but blanks and fills the other properly, so the
        // refusal can only come from the blank one. Blanks are used instead of empty text to prove
        // that the value is trimmed before it is checked.
        QTest::newRow("blank code") << "  "
                                    << "Fuel";
        QTest::newRow("blank title") << "6800"
                                     << " ";
    }
    void aBlankCodeOrTitleKeepsTheFormOpen()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        QVERIFY(f.driveForm([&] { f.page().openAccountDialog(); },
                            [&](QDialog* d) {
                                d->findChild<QLineEdit*>("code")->setText(code);
                                d->findChild<QLineEdit*>("title")->setText(title);
                            },
                            QStringLiteral("  Save Account")));
        // Still the 25 standard accounts, so the refused form stored nothing.
        QCOMPARE(f.store().getLedgerAccounts(AccountingFixture::kTenant, false).size(), 25);
    }

    // The code identifies an account within a tenant. Typing a stored code into the new-account
    // form must update that account and keep the fields the form does not set.
    void aNewAccountUnderAStoredCodeIsThatAccount()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        LedgerAccount bank = chartStoredAccount(f, QStringLiteral("1010"));
        // These two are written straight to the store because the test types neither of them in
        // the form. They are reconciliation results, and losing them would make a reconciled
        // account look as if it never had been.
        bank.reconciled_balance = 500;
        bank.last_reconciled_date = QStringLiteral("2026-02-28");
        QVERIFY(f.store().upsertLedgerAccount(bank, false));
        QVERIFY(!f.driveForm([&] { f.page().openAccountDialog(); },
                             [](QDialog* d) {
                                 d->findChild<QLineEdit*>("code")->setText(QStringLiteral("1010"));
                                 d->findChild<QLineEdit*>("title")->setText(QStringLiteral("Equity Bank Current"));
                                 d->findChild<QComboBox*>("classification")->setCurrentText(QStringLiteral("Asset"));
                             },
                             QStringLiteral("  Save Account")));
        const LedgerAccount after = chartStoredAccount(f, QStringLiteral("1010"));
        // The same id shows that the stored record was updated. A new record under the same code
        // would have an id of its own, and the count below would be 26 instead of 25.
        QCOMPARE(after.id, bank.id);
        QCOMPARE(after.name, QStringLiteral("Equity Bank Current"));
        QCOMPARE(after.reconciled_balance, 500.0);
        QCOMPARE(after.last_reconciled_date, QStringLiteral("2026-02-28"));
        QVERIFY(after.is_system);
        QCOMPARE(f.store().getLedgerAccounts(AccountingFixture::kTenant, false).size(), 25);
    }

    // Names need not be unique, only codes. A title that matches another account's apart from its
    // capitals must neither rename that account nor send the new one to its code.
    void aMatchingNameAloneChangesNoCode()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        QVERIFY(!f.driveForm([&] { f.page().openAccountDialog(); },
                             [](QDialog* d) {
                                 d->findChild<QLineEdit*>("code")->setText(QStringLiteral("6810"));
                                 d->findChild<QLineEdit*>("title")->setText(QStringLiteral("rent & lease"));
                             },
                             QStringLiteral("  Save Account")));
        // Both codes are checked: 6000 keeps its own spelling, and 6810 exists with the name
        // exactly as typed.
        QCOMPARE(chartStoredAccount(f, QStringLiteral("6000")).name, QStringLiteral("Rent & Lease"));
        QCOMPARE(chartStoredAccount(f, QStringLiteral("6810")).name, QStringLiteral("rent & lease"));
    }

    void aStoredTypeTheListLacksSurvivesAnEdit()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
        LedgerAccount a;
        a.tenant_id = AccountingFixture::kTenant;
        a.code = QStringLiteral("1030");
        a.name = QStringLiteral("Imported Bank");
        // "Bank" is not among the classifications the form offers by itself, as can happen with an
        // account that was not made in this form.
        a.account_type = QStringLiteral("Bank");
        QVERIFY(f.store().upsertLedgerAccount(a, false));
        f.page();
        // A copy, because the form is handed its address. A pointer into the model could be left
        // dangling when the model fills its rows again after the save.
        const LedgerAccount row = *f.a().accountsModel()->accountAt(chartRowOf(f, QStringLiteral("1030")));
        QVERIFY(!f.driveForm([&] { f.page().openAccountDialog(&row); },
                             [](QDialog* d) {
                                 // The form must show the stored type although its list lacks it.
                                 // If the box fell back to one of its own choices, saving a new
                                 // title would quietly change the type as well.
                                 QCOMPARE(d->findChild<QComboBox*>("classification")->currentText(),
                                          QStringLiteral("Bank"));
                                 d->findChild<QLineEdit*>("title")->setText(QStringLiteral("KCB Savings"));
                             },
                             QStringLiteral("  Save Account")));
        const LedgerAccount after = chartStoredAccount(f, QStringLiteral("1030"));
        QCOMPARE(after.name, QStringLiteral("KCB Savings"));
        QCOMPARE(after.account_type, QStringLiteral("Bank"));
        // No sub-type was set on the stored account, so the save is expected to fill it from the
        // classification, as it does for a new account.
        QCOMPARE(after.sub_type, QStringLiteral("Bank"));
    }

    // One test serves both forms: the flag picks the table whose inserts are refused, the form to
    // open and the button to press.
    void refusedSavesKeepTheFormsOpen_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::newRow("ledger account") << false;
        QTest::newRow("journal") << true;
    }
    void refusedSavesKeepTheFormsOpen()
    {
        QFETCH(bool, journal);
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        {
            // The trigger is added after the page is up, when the standard chart is already
            // stored, so it refuses only what the form tries to insert. It is part of the database
            // itself, so it also binds the store's own connection once this block has ended.
            RawSqlite raw(f.dbPath());
            QVERIFY(raw.exec(journal ? "CREATE TRIGGER no_journals BEFORE INSERT ON journal_entries "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
                                     : "CREATE TRIGGER no_accounts BEFORE INSERT ON ledger_accounts "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        QStringList formToasts;
        const bool stayed = f.driveForm(
            [&] { journal ? f.page().openJournalEntryDialog() : f.page().openAccountDialog(); },
            [](QDialog* d) {
                // findChild gives null for a field the open form lacks, so each block fills only
                // the form that has its box. The code box is looked up only after a title box was
                // found.
                if (auto* title = d->findChild<QLineEdit*>("title")) {
                    d->findChild<QLineEdit*>("code")->setText(QStringLiteral("6800"));
                    title->setText(QStringLiteral("Generator Fuel"));
                }
                if (auto* amount = d->findChild<QDoubleSpinBox*>("amount"))
                    amount->setValue(500);
            },
            journal ? QStringLiteral("  Post Balanced Journal Entry") : QStringLiteral("  Save Account"), &formToasts);
        QVERIFY(stayed);
        // On failure the message lists the toasts that did appear, which tells a wrong wording
        // from no toast at all.
        QVERIFY2(formToasts.contains(QStringLiteral("Not saved")), qPrintable(formToasts.join(u'|')));
    }

    // What is typed is posted as typed or refused in words that name the smallest amount; the box
    // never puts back another value (it used to post its starting 10,000.00).
    void journalRefusesAnAmountBelowTheSmallest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("words");
        // Zero and an empty box share the same words because there is no amount worth naming,
        // while 0.50 is repeated to the user as typed.
        QTest::newRow("0") << "0"
                           << "Type the amount to post: a journal takes 1.00 or more. Nothing was posted.";
        QTest::newRow("0.50") << "0.50"
                              << "0.50 is less than 1.00, the smallest amount a journal takes. Nothing was posted.";
        QTest::newRow("nothing typed") << ""
                                       << "Type the amount to post: a journal takes 1.00 or more. Nothing was posted.";
    }
    void journalRefusesAnAmountBelowTheSmallest()
    {
        QFETCH(QString, typed);
        QFETCH(QString, words);
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        QStringList formToasts;
        const bool stayed = f.driveForm(
            [&] { f.page().openJournalEntryDialog(); },
            [&](QDialog* d) {
                auto* amount = d->findChild<QDoubleSpinBox*>("amount");
                // With the whole text selected, the typed keys replace what the box shows instead
                // of being added to it. The row with nothing typed sends no key at all, so the 0
                // expected below is what an untouched box holds.
                amount->setFocus();
                amount->selectAll();
                QTest::keyClicks(amount, typed);
                // Leaving the box, as a click on the button does, keeps what was typed.
                d->findChild<QLineEdit*>("memo")->setFocus();
                // The box must hold 0.5 for "0.50", neither raised to 1.00 nor set back to an
                // earlier value. It is the posting, not the box, that refuses a small amount.
                QCOMPARE(amount->value(), typed.isEmpty() ? 0.0 : typed.toDouble());
            },
            QStringLiteral("  Post Balanced Journal Entry"), &formToasts);
        QVERIFY(stayed);
        // The whole list is compared, so exactly one title and one text may appear, and a second
        // toast would fail the test.
        QCOMPARE(formToasts, (QStringList{QStringLiteral("Amount not posted"), words}));
        QVERIFY(f.store().getJournalEntries(AccountingFixture::kTenant).isEmpty());
    }

    void theJournalFormPostsTwoBalancedLines_data()
    {
        QTest::addColumn<int>("creditIndex"); // -1: as the form starts
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("creditCode");
        QTest::addColumn<QString>("posted");
        // The blank memo is trimmed to nothing and replaced by the standard wording. The credit
        // side is left at the account the form chose, expected to be 2200.
        QTest::newRow("as it starts, no memo") << -1 << "  "
                                               << "2200"
                                               << "Manual Journal Adjustment";
        // Index 0 is account 1000, which the debit side starts on too. Debiting and crediting the
        // same account is accepted and still posts two lines.
        QTest::newRow("one account on both sides") << 0 << "Till float"
                                                   << "1000"
                                                   << "Till float";
    }
    void theJournalFormPostsTwoBalancedLines()
    {
        QFETCH(int, creditIndex);
        QFETCH(QString, memo);
        QFETCH(QString, creditCode);
        QFETCH(QString, posted);
        AccountingFixture f;
        QVERIFY(f.open());
        StandInCloud cloud;
        QVERIFY(cloud.start());
        // The sign-in is done on the fixture's store, which the client and the engine below share,
        // and it comes before the page is given the engine.
        QVERIFY(cloud.signIn(f.store()));
        ApiClient api(&f.store());
        SyncEngine engine(&f.store(), &api);
        f.page(&engine);
        QVERIFY(!f.driveForm([&] { f.page().openJournalEntryDialog(); },
                             [&](QDialog* d) {
                                 // With -1 the box is left alone. Passing -1 on to setCurrentIndex
                                 // would clear the choice instead of keeping the one the form
                                 // starts with.
                                 if (creditIndex >= 0)
                                     d->findChild<QComboBox*>("creditAccount")->setCurrentIndex(creditIndex);
                                 d->findChild<QLineEdit*>("memo")->setText(memo);
                                 d->findChild<QDoubleSpinBox*>("amount")->setValue(2500);
                             },
                             QStringLiteral("  Post Balanced Journal Entry")));
        const QList<JournalEntry> all = f.store().getJournalEntries(AccountingFixture::kTenant);
        QCOMPARE(all.size(), 1);
        const JournalEntry e = all[0];
        QCOMPARE(e.memo, posted);
        QCOMPARE(e.source, QStringLiteral("manual"));
        // No date is typed, so this is the date the form starts with.
        QCOMPARE(e.entry_date, QStringLiteral("2026-03-10"));
        QCOMPARE(e.lines.size(), 2);
        QCOMPARE(e.lines[0].account_code, QStringLiteral("1000"));
        // Each line keeps the account's name beside its code, so the entry can be read without
        // looking the account up.
        QCOMPARE(e.lines[0].account_name, QStringLiteral("Cash Drawer & Petty Cash"));
        QCOMPARE(e.lines[0].debit, 2500.0);
        QCOMPARE(e.lines[1].account_code, creditCode);
        QCOMPARE(e.lines[1].account_name, chartStoredAccount(f, creditCode).name);
        QCOMPARE(e.lines[1].credit, 2500.0);
        // The memo is copied to both lines as well as to the entry, and the standard wording for a
        // blank memo goes with it.
        QCOMPARE(e.lines[0].memo, posted);
        QCOMPARE(e.lines[1].memo, posted);
        // The test asks for no sync itself, so a push arriving here must have been set off by the
        // save. It is waited for because the request goes out after the form has closed.
        QVERIFY(cloud.waitFor(StandInCloud::kPush, 1));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the file generated by moc has to be included
// below it.
ZUVENIKA_TEST_MAIN(TstAccountingChart)
#include "tst_accountingchart.moc"
