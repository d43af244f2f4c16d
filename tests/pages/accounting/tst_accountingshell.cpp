// The accounting page as a whole: its four cards over the records, what each card's click
// selects, the tabs and buttons each level of the five keys leaves, the import dialog's own key,
// and one rebuild however many changes arrive in one turn of the event loop.
#include "AccountingFixture.h"
#include "ModalDriver.h"
#include "TestRegistry.h"

#include "dialogs/QuickBooksImportDialog.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PosCellDelegate.h"
#include "store/counter/FxRate.h"
#include "store/ledger/LedgerAccount.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Marks a card that a data row leaves unchecked, so a row states only the figures it is about.
const QString kAnyCard = QStringLiteral("*");

void seedBooksChart(AccountingFixture& f)
{
    QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
}

// Needs the chart to be seeded first, because it only changes an account that is already there. An
// empty subType keeps the stored one. Unlike a silent miss, an unknown code fails the test, since
// a card would otherwise be compared against an opening that was never set.
void setBooksOpening(AccountingFixture& f, const QString& code, double opening, const QString& subType = QString())
{
    for (LedgerAccount a : f.store().getLedgerAccounts(AccountingFixture::kTenant, false))
        if (a.code == code) {
            a.opening_balance = opening;
            if (!subType.isEmpty())
                a.sub_type = subType;
            QVERIFY(f.store().upsertLedgerAccount(a, false));
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no account ") + code));
}

} // namespace

// Most tests set records or rights on a fresh AccountingFixture, act on the page and read it back
// through AccountingPageTestAccess. Where a change reaches the page through the event loop,
// settle() has to run before the result is read.
class TstAccountingShell : public QObject
{
    Q_OBJECT

private slots:
    // Each row carries a function that stores its records. The fixture does not exist yet when the
    // rows are built, so the function receives it later, from the test itself.
    void cardsSumTheRecords_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<BooksSetup>("setup");
        // MONTHLY EXPENSES, UNPAID BILLS (A/P), LIQUID CASH & BANK, INPUT VAT CREDIT; "*" not checked.
        QTest::addColumn<QStringList>("cards");
        const QString zero = QStringLiteral("KES 0.00");
        // Makes the setup for one bill whose total is subtotal plus tax. The values are captured
        // by copy because the returned function runs after this one has ended; references to the
        // parameters would be dangling by then.
        const auto bill = [](double subtotal, double tax, const QString& status, double paid, const QString& date) {
            return BooksSetup([=](AccountingFixture& f) {
                f.bill(QStringLiteral("Mombasa Traders"), subtotal + tax, status, [&](ExpenseBill& b) {
                    b.subtotal = subtotal;
                    b.tax_amount = tax;
                    b.amount_paid = paid;
                    b.expense_date = date;
                });
            });
        };
        QTest::newRow("new tenant") << "KES" << BooksSetup() << QStringList{zero, zero, zero, zero};
        // Without a base currency the cards fall back to KES. The test opens this row through
        // openWithEmptyCurrency().
        QTest::newRow("empty base currency") << "" << BooksSetup() << QStringList{zero, zero, zero, zero};
        QTest::newRow("tenant currency") << "UGX" << BooksSetup()
                                         << QStringList{"UGX 0.00", "UGX 0.00", "UGX 0.00", "UGX 0.00"};
        QTest::newRow("void bill adds nothing")
            << "KES" << bill(100, 16, "void", 0, "2026-03-05") << QStringList{zero, zero, kAnyCard, zero};
        // The month's expense is the subtotal of 100, without the 16 of tax, which goes to the VAT
        // card instead. Nothing is left to pay, so the unpaid card stays at zero.
        QTest::newRow("paid bill: month and VAT, never unpaid")
            << "KES" << bill(100, 16, "paid", 116, "2026-03-05")
            << QStringList{"KES 100.00", zero, kAnyCard, "KES 16.00"};
        // The unpaid card takes the total with its tax, 1,000 + 160 = 1,160, while the month takes
        // only the 1,000.
        QTest::newRow("unpaid bill") << "KES" << bill(1000, 160, "unpaid", 0, "2026-03-01")
                                     << QStringList{"KES 1,000.00", "KES 1,160.00", kAnyCard, "KES 160.00"};
        // 100 - 99.996 leaves 0.004, too little to count as owed. The next row leaves 0.01, which
        // does count and is shown.
        QTest::newRow("99.996 of 100 paid is not unpaid") << "KES" << bill(100, 0, "partial", 99.996, "2026-03-05")
                                                          << QStringList{kAnyCard, zero, kAnyCard, kAnyCard};
        QTest::newRow("99.99 of 100 paid is") << "KES" << bill(100, 0, "partial", 99.99, "2026-03-05")
                                              << QStringList{kAnyCard, "KES 0.01", kAnyCard, kAnyCard};
        // The month on show is March 2026. The date limits only the expenses card: a bill of April
        // or February is still owed in full and its 16 of VAT still counts.
        QTest::newRow("next month adds nothing to the month") << "KES" << bill(100, 16, "unpaid", 0, "2026-04-02")
                                                              << QStringList{zero, "KES 116.00", kAnyCard, "KES 16.00"};
        QTest::newRow("last month neither") << "KES" << bill(100, 16, "unpaid", 0, "2026-02-28")
                                            << QStringList{zero, "KES 116.00", kAnyCard, "KES 16.00"};
        // Stock bought is stock until it is sold: a bill booked to the inventory is no expense, its
        // VAT is still input VAT and it is still owed.
        QTest::newRow("stock bought on a bill of the month")
            << "KES" << BooksSetup([](AccountingFixture& f) {
                   f.bill(QStringLiteral("Crown Paints"), 18560, QStringLiteral("unpaid"), [](ExpenseBill& b) {
                       b.subtotal = 16000;
                       b.tax_amount = 2560;
                       b.expense_date = QStringLiteral("2026-03-05");
                       // The account code places the 16,000 in the inventory. Of the total of
                       // 16,000 + 2,560 = 18,560 the month therefore shows nothing, while the
                       // unpaid and VAT cards count the bill as usual.
                       b.expense_account_code = QStringLiteral("1200");
                       b.expense_account_name = QStringLiteral("Merchandise Inventory Asset");
                   });
               })
            << QStringList{zero, "KES 18,560.00", kAnyCard, "KES 2,560.00"};
        // A bill in another currency is never added to the shop's as a plain number: converted at
        // a held rate, or each currency its own figure.
        const auto twoCurrencies = [](double rate) {
            return BooksSetup([=](AccountingFixture& f) {
                f.bill(QStringLiteral("Mombasa Traders"), 116, QStringLiteral("unpaid"), [](ExpenseBill& b) {
                    b.subtotal = 100;
                    b.tax_amount = 16;
                });
                f.bill(QStringLiteral("Kampala Growers"), 6400, QStringLiteral("unpaid"),
                       [](ExpenseBill& b) { b.currency = QStringLiteral("UGX"); });
                // A rate of 0 stands for no rate held: none is stored, and the cards then have to
                // keep the two currencies apart on separate lines.
                if (rate > 0)
                    QVERIFY(f.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
            });
        };
        QTest::newRow("a UGX bill, no rate")
            << "KES" << twoCurrencies(0)
            << QStringList{"KES 100.00\nUGX 6,400.00", "KES 116.00\nUGX 6,400.00", kAnyCard, "KES 16.00"};
        // 6,400 UGX x 0.03125 = 200 KES, so the month is 100 + 200 = 300 and the unpaid total 116
        // + 200 = 316. The UGX bill brings no VAT. The rate is 1/32, exact in binary, so no
        // rounding blurs the figures.
        QTest::newRow("a UGX bill at a held rate")
            << "KES" << twoCurrencies(0.03125) << QStringList{"KES 300.00", "KES 316.00", kAnyCard, "KES 16.00"};
        // A date that cannot be parsed puts the bill in the current month, so its 100 is shown and
        // not silently dropped.
        QTest::newRow("a date that does not read counts")
            << "KES" << bill(100, 0, "unpaid", 0, "5 March") << QStringList{"KES 100.00", kAnyCard, kAnyCard, kAnyCard};
        // This account qualifies twice, by its code and by its sub-type. Added once for each it
        // would give 10,000 instead of 5,000.
        QTest::newRow("1010 of sub-type Bank counts once") << "KES" << BooksSetup([](AccountingFixture& f) {
            seedBooksChart(f);
            setBooksOpening(f, QStringLiteral("1010"), 5000, QStringLiteral("Bank"));
        }) << QStringList{kAnyCard, kAnyCard, "KES 5,000.00", kAnyCard};
        // 300 + 700 + 2,000 = 3,000. Accounts 1000 and 1020 are given an opening here; 1030 is new
        // and is counted as an asset of sub-type Bank.
        QTest::newRow("cash, till and a second bank account") << "KES" << BooksSetup([](AccountingFixture& f) {
            seedBooksChart(f);
            setBooksOpening(f, QStringLiteral("1000"), 300);
            setBooksOpening(f, QStringLiteral("1020"), 700);
            LedgerAccount savings;
            // The other accounts are copies of stored ones and already carry their tenant. This
            // one is built from nothing, so the tenant has to be set by hand.
            savings.tenant_id = AccountingFixture::kTenant;
            savings.code = QStringLiteral("1030");
            savings.name = QStringLiteral("Savings Account");
            savings.account_type = QStringLiteral("Asset");
            savings.sub_type = QStringLiteral("Bank");
            savings.opening_balance = 2000;
            QVERIFY(f.store().upsertLedgerAccount(savings, false));
        }) << QStringList{kAnyCard, kAnyCard, "KES 3,000.00", kAnyCard};
    }
    void cardsSumTheRecords()
    {
        QFETCH(QString, currency);
        QFETCH(BooksSetup, setup);
        QFETCH(QStringList, cards);
        AccountingFixture f;
        QVERIFY(currency.isEmpty() ? f.openWithEmptyCurrency() : f.open(currency));
        // The rows without records hold an empty function, which must not be called.
        if (setup)
            setup(f);
        const QStringList shown = f.a().cards();
        for (int i = 0; i < 4; ++i)
            if (cards[i] != kAnyCard)
                QCOMPARE(shown[i], cards[i]);
    }

    void aNewTenantShowsBothEmptyStatesAndGetsItsChart()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.page();
        QCOMPARE(f.a().expensesStack()->currentWidget(), f.a().expensesStack()->emptyStateWidget());
        QCOMPARE(f.a().vendorsStack()->currentWidget(), f.a().vendorsStack()->emptyStateWidget());
        // The test never seeds the chart itself, so the 25 accounts must come from opening the
        // fixture or from building the page.
        QCOMPARE(f.store().getLedgerAccounts(AccountingFixture::kTenant, false).size(), 25);
    }

    // One chain of clicks, where each check builds on the state the click before it left. The
    // filters and the tab start away from their first entry, so a click that wrongly reset one of
    // them would show.
    void cardClicksSetOnlyTheirFilter()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        AccountingPageTestAccess& a = f.a();
        a.typeFilter()->setCurrentIndex(1);
        a.statusFilter()->setCurrentIndex(3);
        a.tabs()->setCurrentIndex(1);
        // Moves to the expenses tab and sets the type filter to 2. The status filter keeps its 3.
        a.clickCard(1); // UNPAID BILLS (A/P)
        QCOMPARE(a.tabs()->currentIndex(), 0);
        QCOMPARE(a.typeFilter()->currentIndex(), 2);
        QCOMPARE(a.statusFilter()->currentIndex(), 3);
        // The reverse of the click before: the status filter goes back to 0 and the type filter
        // keeps its 2.
        a.clickCard(0); // MONTHLY EXPENSES
        QCOMPARE(a.typeFilter()->currentIndex(), 2);
        QCOMPARE(a.statusFilter()->currentIndex(), 0);
        a.clickCard(2); // LIQUID CASH & BANK
        QCOMPARE(a.tabs()->currentIndex(), 2);
        QCOMPARE(a.stack()->currentIndex(), 2);
        // Comes back from tab 2 to the expenses tab, with both filters as the earlier clicks left
        // them.
        a.clickCard(3); // INPUT VAT CREDIT
        QCOMPARE(a.tabs()->currentIndex(), 0);
        QCOMPARE(a.typeFilter()->currentIndex(), 2);
        QCOMPARE(a.statusFilter()->currentIndex(), 0);
    }

    // Card 2 normally leads to tab 2, the chart of accounts. With that tab locked the click must
    // leave the page where it is, or it would show what the role may not see.
    void aCardDoesNotOpenAHiddenTab()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("accounting.coa"), AccessLevel::Locked}}));
        f.a().clickCard(2);
        QCOMPARE(f.a().tabs()->currentIndex(), 0);
    }

    // Levels 0, 1 and 2 are cast to AccessLevel: hidden, view-only and full. Hiding the tab on
    // show moves the page to the first one still visible: from 0 to 1, and from 1, 2 or 3 to 0.
    // Buttons are matched by their exact text, leading spaces included.
    void levelsGateTabsAndButtons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("showing");      // the tab on show before the change
        QTest::addColumn<QString>("segments"); // "1" visible, "0" hidden, in tab order
        QTest::addColumn<int>("current");      // the tab on show after it
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("finishEnabled");
        const QString all = QStringLiteral("1111");
        QTest::newRow("expenses hidden") << "accounting.expenses" << 0 << 0 << "0111" << 1 << QStringList{"  Expense"}
                                         << true;
        QTest::newRow("expenses view-only")
            << "accounting.expenses" << 1 << 0 << all << 0 << QStringList{"  Expense"} << true;
        QTest::newRow("suppliers hidden")
            << "accounting.vendors" << 0 << 1 << "1011" << 0 << QStringList{"  + Supplier"} << true;
        QTest::newRow("suppliers view-only")
            << "accounting.vendors" << 1 << 1 << all << 1 << QStringList{"  + Supplier"} << true;
        QTest::newRow("chart hidden") << "accounting.coa" << 0 << 2 << "1101" << 0
                                      << QStringList{"  + Journal", "  New Ledger Account"} << true;
        QTest::newRow("chart view-only") << "accounting.coa" << 1 << 2 << all << 2
                                         << QStringList{"  + Journal", "  New Ledger Account"} << true;
        // The finish button is the exception among the gated ones: without full access it is
        // disabled and not hidden, so the hidden list stays empty.
        QTest::newRow("reconciliation hidden")
            << "accounting.reconcile" << 0 << 3 << "1110" << 0 << QStringList() << false;
        QTest::newRow("reconciliation view-only")
            << "accounting.reconcile" << 1 << 3 << all << 3 << QStringList() << false;
        // The import key belongs to no tab, so all four stay visible. Its buttons go only when it
        // is hidden; view-only keeps them, unlike the other keys' buttons.
        QTest::newRow("import hidden") << "accounting.quickbooks" << 0 << 0 << all << 0
                                       << QStringList{"  QuickBooks", "  Import Bank / M-Pesa CSV or .QBO..."} << true;
        QTest::newRow("import view-only") << "accounting.quickbooks" << 1 << 0 << all << 0 << QStringList() << true;
        QTest::newRow("full access") << "accounting.expenses" << 2 << 0 << all << 0 << QStringList() << true;
    }
    void levelsGateTabsAndButtons()
    {
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(int, showing);
        QFETCH(QString, segments);
        QFETCH(int, current);
        QFETCH(QStringList, hidden);
        QFETCH(bool, finishEnabled);
        AccountingFixture f;
        QVERIFY(f.open());
        AccountingPageTestAccess& a = f.a();
        // The tab has to be chosen before the rights change, while it can still be selected. Any
        // move seen afterwards is then the work of applyPermissions().
        a.tabs()->setCurrentIndex(showing);
        QVERIFY(f.operateAs({{key, AccessLevel(level)}}));
        f.page().applyPermissions();
        f.settle();
        QString shownSegments;
        for (int i = 0; i < 4; ++i)
            shownSegments += a.tabs()->isSegmentVisible(i) ? u'1' : u'0';
        QCOMPARE(shownSegments, segments);
        QCOMPARE(a.tabs()->currentIndex(), current);
        QCOMPARE(a.stack()->currentIndex(), current);
        const QList<QPushButton*> gated{
            a.expenseButton(),    a.addSupplierButton(),     a.addJournalButton(),          a.addAccountButton(),
            a.quickBooksButton(), a.importStatementButton(), a.finishReconciliationButton()};
        // isHidden() tells only whether the button itself was hidden. isVisible() would also be
        // false for a button on a tab that is not showing, and so would say nothing about the
        // gating.
        for (QPushButton* b : gated)
            QVERIFY2(b->isHidden() == hidden.contains(b->text()), qPrintable(b->text()));
        QCOMPARE(a.finishReconciliationButton()->isEnabled(), finishEnabled);
    }

    // A missing key must count as no access, even when the other stored rights are full. The
    // expenses key is still stored, so its tab stays and becomes the current one.
    void aKeyThatIsNotStoredHidesItsTab()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.a().tabs()->setCurrentIndex(2);
        QJsonObject rights = PermissionMatrix(AccessLevel::FullAccess).toJsonObject();
        // Neither the key nor its menu (whose level would pass down to it) is stored.
        rights.remove(QStringLiteral("accounting"));
        rights.remove(QStringLiteral("accounting.coa"));
        QVERIFY(f.operateAsJson(QString::fromUtf8(QJsonDocument(rights).toJson(QJsonDocument::Compact))));
        f.page().applyPermissions();
        QVERIFY(!f.a().tabs()->isSegmentVisible(2));
        QVERIFY(f.a().tabs()->isSegmentVisible(0));
        QCOMPARE(f.a().tabs()->currentIndex(), 0);
    }

    // Locks the four keys that own a tab; the import key owns none and is left alone. With nothing
    // to choose from, the tab bar itself is hidden and the stack shows a notice.
    void noTabAtAllShowsTheNotice()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("accounting.expenses"), AccessLevel::Locked},
                             {QStringLiteral("accounting.vendors"), AccessLevel::Locked},
                             {QStringLiteral("accounting.coa"), AccessLevel::Locked},
                             {QStringLiteral("accounting.reconcile"), AccessLevel::Locked}}));
        f.page().applyPermissions();
        QVERIFY(f.a().tabs()->isHidden());
        auto* notice = qobject_cast<EmptyStateWidget*>(f.a().stack()->currentWidget());
        // The cast gives null if the current widget is of another type. QVERIFY then ends the test
        // before the pointer is used on the next line.
        QVERIFY(notice);
        QCOMPARE(notice->titleText()->text(), QStringLiteral("No accounting sections for this role"));
    }

    void belowFullAccessTheRowsAndEmptyStatesOfferNothing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("buttons"); // on an unpaid bill's row
        QTest::addColumn<bool>("opens");  // the empty states' actions open a form
        QTest::newRow("view-only") << 1 << 0 << false;
        QTest::newRow("full access") << 2 << 3 << true;
    }
    void belowFullAccessTheRowsAndEmptyStatesOfferNothing()
    {
        QFETCH(int, level);
        QFETCH(int, buttons);
        QFETCH(bool, opens);
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("accounting.expenses"), AccessLevel(level)},
                             {QStringLiteral("accounting.vendors"), AccessLevel(level)}}));
        AccountingPageTestAccess& a = f.a();
        // The signal is emitted directly, so the check does not depend on whether the empty state
        // offers a button to click at this level.
        for (TableViewStack* stack : {a.expensesStack(), a.vendorsStack()}) {
            bool opened = false;
            // Declared after opened and therefore destroyed before it, so the callback's context
            // object is gone before the flag the callback writes to.
            QObject watch;
            whenModalShowsWithin<QDialog>(&watch, [&](QDialog* d) {
                opened = true;
                d->reject();
            });
            emit stack->emptyStateWidget()->actionClicked();
            // The wait is needed for the negative case as well: a dialog that appeared a little
            // later would otherwise be missed and taken for a refusal.
            QTest::qWait(250);
            QCOMPARE(opened, opens);
        }
        // Stored only after the empty states were tried, because with a bill the expenses table
        // has a row to show. The settle() lets the page take it in before the row's buttons are
        // read.
        f.bill(QStringLiteral("Mombasa Traders"), 500, QStringLiteral("unpaid"));
        f.settle();
        const auto row = a.expensesModel()
                             ->index(0, ExpenseTableModel::ActionsColumn)
                             .data(PosCellDelegate::ButtonRowRole)
                             .value<PaintedButtonRow>();
        QCOMPARE(int(row.buttons.size()), buttons);
    }

    void theImportDialogFollowsItsKey_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("opens");
        QTest::newRow("hidden") << 0 << false;
        QTest::newRow("view-only") << 1 << true;
    }
    // View-only is enough to open the import dialog, unlike the forms behind the empty states. The
    // page's method is called directly, so the locked case does not rely on its button being
    // hidden.
    void theImportDialogFollowsItsKey()
    {
        QFETCH(int, level);
        QFETCH(bool, opens);
        AccountingFixture f;
        QVERIFY(f.open());
        QVERIFY(f.operateAs({{QStringLiteral("accounting.quickbooks"), AccessLevel(level)}}));
        f.page();
        bool opened = false;
        QObject watch;
        whenModalShowsWithin<QuickBooksImportDialog>(&watch, [&](QuickBooksImportDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openQuickBooksDialog();
        QTest::qWait(350);
        QCOMPARE(opened, opens);
    }

    // The bill is stored and the page fetched before the count is taken, so the rebuild that
    // follows is the only one measured.
    void manyChangesInOneTurnRebuildOnce()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        f.bill(QStringLiteral("Mombasa Traders"), 500, QStringLiteral("unpaid"));
        const int before = f.a().rebuilds();
        for (int i = 0; i < 1000; ++i)
            emit f.store().dataChanged();
        // An explicit refresh joins the 1,000 signals. The unchanged count straight afterwards
        // shows that both only schedule work, which is done when the event loop runs.
        f.page().refresh();
        QCOMPARE(f.a().rebuilds(), before);
        f.settle();
        QCOMPARE(f.a().rebuilds(), before + 1);
        // A second turn of the loop must add nothing, which shows that no further rebuild was left
        // waiting.
        f.settle();
        QCOMPARE(f.a().rebuilds(), before + 1);
    }

    void aHiddenPageRebuildsOnceWhenShown()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        // A page of its own in a plain window, so the test can control when it is visible. The
        // window is declared after the fixture and owns the page, so both are destroyed before the
        // store they read from.
        QWidget window;
        auto* page = new AccountingPage(&f.whole(), nullptr, &window);
        AccountingPageTestAccess a(*page);
        // Hidden explicitly before its window is shown, because showing a parent also shows the
        // children that were not hidden by hand.
        page->hide();
        window.show();
        // Lets the events from creating and showing the window run first, so they do not count as
        // rebuilds below.
        QCoreApplication::processEvents();
        const int before = a.rebuilds();
        for (int i = 0; i < 50; ++i)
            emit f.store().dataChanged();
        // A hidden page takes note of the 50 changes but does no work for them. Showing it then
        // makes up for all of them in a single rebuild.
        f.settle();
        QCOMPARE(a.rebuilds(), before);
        page->show();
        f.settle();
        QCOMPARE(a.rebuilds(), before + 1);
    }
};

ZUVENIKA_TEST_MAIN(TstAccountingShell)
#include "tst_accountingshell.moc"
