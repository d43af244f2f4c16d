// The dashboard over a real store: the greeting by the hour, the title, the four figures in their
// forms, the two lists with their pills and limits, the rights on its buttons and cards, the
// restock and what the store refuses, the row preview, the refresh button against a stand-in
// cloud, the KPI drill-down and the coalesced, lazy refreshes.
#include "DashboardPageTestAccess.h"
#include "../../dialogs/kpi/KpiFixture.h"
#include "../../mainwindow/CloudEngine.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/counter/FxRate.h"
#include "store/items/ProductVariant.h"
#include "store/settings/UserProfile.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Checks the dashboard page end to end against a real store. Qt Test runs init before every data
// row and cleanup after it, so each row starts with a fresh fixture and no page. A test usually
// seeds the store or moves the clock, then calls show(), which builds the page and the accessor
// used to read figures, tables and buttons. Seeding comes first because the opening build reads
// the store as it stands; later changes reach the page through the store's signals. Tests about
// the first build make their own local page instead, to control when it is shown.
class TstDashboardPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<KpiFixture> f;
    // The page is given a pointer into f, and the accessor a reference to the page. Declared in
    // this order, the members are destroyed in reverse, so nothing outlives what it points to.
    std::unique_ptr<DashboardPage> page;
    std::unique_ptr<DashboardPageTestAccess> a;

    // Builds the page, shows it and returns its accessor, so a test can chain a read straight on,
    // as in show().kpis(). The page and accessor stay in the members for later checks. Without an
    // engine the page runs with no cloud behind it.
    DashboardPageTestAccess& show(SyncEngine* engine = nullptr)
    {
        page = std::make_unique<DashboardPage>(&f->whole(), engine);
        page->resize(1280, 900);
        page->show();
        // QVERIFY can't be used here, since it leaves the function with a bare return and this one
        // returns a reference. A window that isn't exposed in time gives a warning, and the checks
        // that follow decide the result.
        if (!QTest::qWaitForWindowExposed(page.get()))
            qWarning("the dashboard did not show");
        a = std::make_unique<DashboardPageTestAccess>(*page);
        return *a;
    }

private slots:
    void init()
    {
        f = std::make_unique<KpiFixture>();
        // A failed QVERIFY in init makes Qt Test skip the test function, so no test runs on a
        // store that didn't open.
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // Taken down in the reverse of the build order: the accessor refers to the page and the
        // page to the fixture's store. The clock is freed last, so a time fixed by one row can't
        // leak into the next.
        a.reset();
        page.reset();
        f.reset();
        Clock::clearFixedNow();
    }

    void greetingFollowsTheHour_data()
    {
        // Each boundary is tested from both sides: 11:59 is still morning and 12:00 is afternoon,
        // 16:59 is still afternoon and 17:00 is evening.
        QTest::addColumn<QTime>("local");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("11:59") << QTime(11, 59) << "Good morning";
        QTest::newRow("12:00") << QTime(12, 0) << "Good afternoon";
        QTest::newRow("16:59") << QTime(16, 59) << "Good afternoon";
        QTest::newRow("17:00") << QTime(17, 0) << "Good evening";
    }
    void greetingFollowsTheHour()
    {
        QFETCH(QTime, local);
        QFETCH(QString, greeting);
        // The row's hour is local time, converted to UTC for the clock. The greeting must turn it
        // back to local, or the boundaries would shift by the zone's offset. It has to be set
        // before show(), because the page reads the clock when it builds.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 10), local).toUTC());
        QCOMPARE(show().greeting(), greeting + QStringLiteral(", Amina Wanjiru  ·  Tuesday, 10 Mar 2026"));
        QCOMPARE(a->title(), QStringLiteral("Duka la Mama"));
    }

    void nameAndBranchFallBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("greetedAs");
        QTest::addColumn<QString>("title");
        // An empty name is greeted as "there", and an empty branch leaves the shop name alone in
        // the title, without a dangling dash.
        QTest::newRow("no name, no branch") << "" << "" << "there" << "Duka la Mama";
        QTest::newRow("name and branch") << "Amina" << "Westlands" << "Amina" << "Duka la Mama — Westlands";
    }
    void nameAndBranchFallBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, branch);
        QFETCH(QString, greetedAs);
        QFETCH(QString, title);
        UserProfile profile = f->store().userProfile();
        profile.name = name;
        profile.branch_name = branch;
        QVERIFY(f->store().saveUserProfile(profile));
        // Only the start is compared, up to the separator, since the date after it is covered by
        // the greeting test. "Good morning" relies on the fixture's own clock, which this test
        // leaves alone.
        QVERIFY(show().greeting().startsWith(QStringLiteral("Good morning, ") + greetedAs + QStringLiteral("  ·  ")));
        QCOMPARE(a->title(), title);
    }

    void figuresInTheirForms_data()
    {
        QTest::addColumn<int>("lowItems");
        QTest::addColumn<QString>("lowText");
        QTest::newRow("one low item") << 1 << "1 item";
        QTest::newRow("none low") << 0 << "0 items";
        QTest::newRow("two low") << 2 << "2 items";
    }
    void figuresInTheirForms()
    {
        QFETCH(int, lowItems);
        QFETCH(QString, lowText);
        f->doc("RCP-1", "receipt", "paid", 1234.5);
        f->doc("INV-1", "invoice", "sent", 800.25);
        for (int i = 0; i < lowItems; ++i)
            f->item(QStringLiteral("Low %1").arg(i), 2, 10, 100, 60);
        // Stock of 50 against a level of 10 must stay out of the low count and the list. Each
        // "Low" item has 2 against 10, so the count equals lowItems exactly.
        f->item("Plenty", 50, 10, 100, 60);
        const QStringList kpis = show().kpis();
        // Today's money: the paid receipt, never the unpaid invoice; the month: both sales net of
        // VAT, as the profit and loss counts them, without decimals.
        QCOMPARE(kpis.at(0), QStringLiteral("KES 1,234.50"));
        // Both sales total 1,234.50 + 800.25 = 2,034.75 with VAT. Taking out 16% gives 2,034.75 /
        // 1.16 = 1,754.09, shown as 1,754.
        QCOMPARE(kpis.at(1), QStringLiteral("KES 1,754"));
        QCOMPARE(kpis.at(2), lowText);
        QCOMPARE(kpis.at(3), QStringLiteral("KES 800.25"));
        QCOMPARE(a->lowStock()->rowCount(), lowItems);
        QCOMPARE(a->lowStockEmpty(), lowItems == 0);
        if (lowItems == 0)
            QVERIFY(a->lowStockShown()->findChild<QLabel*>() && toastTextsOn(page.get()).isEmpty());
        else
            QCOMPARE(DashboardPageTestAccess::pill(a->lowStock(), 0, 1), QStringLiteral("2 pcs"));
    }

    // A KES sale and a UGX sale are never added as plain numbers: at a held rate each figure is
    // one, its caption saying it was converted; without one, each currency its own figure, and
    // the chart's bars (one figure each) leave the currency out and say so.
    void figuresKeepOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QStringList>("kpis");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<double>("todayBar");
        QTest::addColumn<QString>("hint");
        // Without a rate, today's paid figure is 1,160 KES and 5,800 UGX on separate lines. The
        // month nets each currency alone: (1,160 + 580) / 1.16 = 1,500 and (5,800 + 2,900) / 1.16
        // = 7,500. The bar keeps just the KES 1,500.
        QTest::newRow("no rate") << 0.0
                                 << QStringList{"KES 1,160.00\nUGX 5,800.00", "KES 1,500\nUGX 7,500", "0 items",
                                                "KES 580.00\nUGX 2,900.00"}
                                 << false << 1500.0 << "KES only: UGX without a stored rate left out";
        // At 0.03125, today's figure is 1,160 + 5,800 × 0.03125 = 1,341.25, and the unpaid one 580
        // + 90.625 = 670.625, shown as 670.63. The month is 1,500 + 234.375 = 1,734.375: the card
        // drops the decimals, while the bar keeps the full value.
        QTest::newRow("a held rate") << 0.03125 << QStringList{"KES 1,341.25", "KES 1,734", "0 items", "KES 670.63"}
                                     << true << 1734.375 << "Hover any day for details, converted at the stored rates";
    }
    void figuresKeepOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QStringList, kpis);
        QFETCH(bool, converted);
        QFETCH(double, todayBar);
        QFETCH(QString, hint);
        const auto ugandan = [](FinancialDocument& d) { d.currency = QStringLiteral("UGX"); };
        f->doc("RCP-1", "receipt", "paid", 1160);
        f->doc("RCP-U", "receipt", "paid", 5800, ugandan);
        f->doc("INV-1", "invoice", "sent", 580);
        f->doc("INV-U", "invoice", "sent", 2900, ugandan);
        // A rate of 0 is this table's mark for "none held", so nothing is stored for that row
        // rather than a rate of zero.
        if (rate > 0)
            QVERIFY(f->store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        QCOMPARE(show().kpis(), kpis);
        const QString also = converted ? QStringLiteral(", converted at the stored rates") : QString();
        QCOMPARE(a->kpiCaptions(),
                 (QStringList{"Paid sales & settled invoices today" + also, "Net sales this month, ex. VAT" + also,
                              "Products ready to reorder", "Awaiting customer payment" + also}));
        QCOMPARE(a->chartFigures().size(), 7);
        // The last of the seven bars is today, where all four documents fall, so it equals the
        // month's net figure before rounding.
        QCOMPARE(a->chartFigures().last(), todayBar);
        QCOMPARE(a->chartHint(), hint);
    }

    void recentRowsAndStatusPills()
    {
        // Ten documents, an hour apart: only the eight newest sales documents show, newest first (a
        // pro-forma is no sale).
        const char* statuses[] = {"paid", "Paid", "void", "sent", "draft", "paid", "partial", "paid", "paid", "paid"};
        for (int i = 0; i < 10; ++i)
            f->doc(QStringLiteral("D-%1").arg(i), i == 3 ? "proforma_invoice" : "invoice", statuses[i], 100 + i,
                   [&](FinancialDocument& d) {
                       // D-0 is the newest at 17:00 and D-9 the oldest at 08:00. With the
                       // pro-forma D-3 left out, nine sales remain for eight places, so D-9 is the
                       // one cut off.
                       d.created_at = KpiFixture::at(QDate(2026, 3, 9), QTime(8, 0).addSecs(3600 * (9 - i)));
                       d.customer_name = i == 1 ? QString() : QStringLiteral("Wanjiku");
                   });
        QTableWidget* t = show().recent();
        QCOMPARE(t->rowCount(), 8);
        QStringList numbers, pills;
        for (int r = 0; r < t->rowCount(); ++r) {
            numbers << t->item(r, 0)->text();
            pills << DashboardPageTestAccess::pill(t, r, 3);
        }
        QCOMPARE(numbers, (QStringList{"D-0", "D-1", "D-2", "D-4", "D-5", "D-6", "D-7", "D-8"}));
        // The status match is exact: "paid" gives Paid, but D-1's capitalised "Paid" shows as
        // Unpaid, as do sent, draft and partial. "void" shows as Cancelled.
        QCOMPARE(pills, (QStringList{"Paid", "Unpaid", "Cancelled", "Unpaid", "Paid", "Unpaid", "Paid", "Paid"}));
        QCOMPARE(t->item(1, 2)->text(), QStringLiteral("Walk-in Customer"));
        QCOMPARE(DashboardPageTestAccess::pill(t, 3, 1), QStringLiteral("INVOICE"));
        QCOMPARE(t->item(0, 4)->text(), QStringLiteral("KES 100.00"));
        QCOMPARE(t->item(0, 5)->text(), QStringLiteral("09 Mar, 17:00"));
    }

    void rightsShapeThePage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("kpis");
        QTest::addColumn<bool>("newInvoice");
        QTest::addColumn<bool>("restock");
        QTest::newRow("full") << "pos" << int(AccessLevel::FullAccess) << true << true << true;
        QTest::newRow("no dashboard figures") << "dashboard.kpis" << int(AccessLevel::Locked) << false << true << true;
        QTest::newRow("invoices view-only") << "documents.invoices" << int(AccessLevel::ViewOnly) << true << false
                                            << true;
        QTest::newRow("stock adjust view-only") << "inventory.stock_adjust" << int(AccessLevel::ViewOnly) << true
                                                << true << false;
    }
    void rightsShapeThePage()
    {
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(bool, kpis);
        QFETCH(bool, newInvoice);
        QFETCH(bool, restock);
        f->item("Sukari 1kg", 3, 10, 150, 120);
        f->doc("RCP-9", "receipt", "paid", 150);
        // The rights are changed before the page is built, so this covers the first build under a
        // role. Each row changes one right, and the other columns show that nothing else moves
        // with it.
        QVERIFY(f->operateAs({{key, AccessLevel(level)}}));
        show();
        // isVisible() is true only when the parents are visible too, so these checks depend on
        // show() having put the page on screen.
        QCOMPARE(a->kpiRow()->isVisible(), kpis);
        QCOMPARE(a->chartCard()->isVisible(), kpis);
        QCOMPARE(a->newInvoice()->isVisible(), newInvoice);
        // Both lists stay whatever the figures' right.
        QCOMPARE(a->lowStock()->rowCount(), 1);
        QVERIFY(a->lowStock()->isVisible());
        QVERIFY(a->recent()->isVisible());
        QPushButton* plus = a->restock(0);
        QVERIFY(plus);
        QCOMPARE(plus->text(), QStringLiteral(" +10"));
        QCOMPARE(plus->isEnabled(), restock);
        QCOMPARE(plus->toolTip(), restock ? QString() : QStringLiteral("View-only access for your current role"));
    }

    void restockAddsTenOrShowsTheRefusal()
    {
        const InventoryItem plain = f->item("Sukari 1kg", 3, 10, 150, 120);
        const InventoryItem sized = f->item("Kitenge", 2, 10, 900, 500, [](InventoryItem& it) {
            ProductVariant v;
            v.id = "kitenge-m";
            v.name = "M";
            v.stock_qty = 2;
            it.variants << v;
        });
        show();
        const int rows = a->lowStock()->rowCount();
        QCOMPARE(rows, 2);
        // Both items are low and the test doesn't rely on their order, so it finds Kitenge's row
        // by name. With exactly two rows, the other one is 1 - sizedRow.
        const int sizedRow = a->lowStock()->item(0, 0)->text() == QLatin1String("Kitenge") ? 0 : 1;
        a->restock(sizedRow)->click();
        QCOMPARE(toastTextsOn(page.get()), (QStringList{"Not saved", "Choose which variant of 'Kitenge' to adjust."}));
        QVERIFY(newestToastIsWarningOn(page.get()));
        // A refused restock must leave the stored variant at 2, not just show a warning. Its row
        // also stays in the list, so the row numbers found above still hold for the next click.
        QCOMPARE(f->stored(sized.id).variants.value(0).stock_qty, 2.0);
        clearToastsOn(page.get());
        a->restock(1 - sizedRow)->click();
        QCOMPARE(toastTextsOn(page.get()), (QStringList{"Stock updated", "Added 10 units to Sukari 1kg"}));
        // 3 + 10 = 13 is read back from the store, not from the page. It is above the level of 10,
        // so the item leaves the list and only Kitenge remains.
        QCOMPARE(f->stored(plain.id).stock_qty, 13.0);
        QCOMPARE(a->lowStock()->rowCount(), 1); // rebuilt at once
    }

    void recentRowOpensThePreview()
    {
        const FinancialDocument kept = f->doc("RCP-7", "receipt", "paid", 640);
        f->doc("RCP-8", "receipt", "paid", 320, [](FinancialDocument& d) { d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 40)); });
        show();
        // RCP-8 is the newer receipt and takes row 0, so opening RCP-7 proves that the clicked row
        // is used and not simply the first.
        QCOMPARE(a->recent()->item(1, 0)->text(), QStringLiteral("RCP-7"));
        QString previewed;
        // The handler is armed before the click because a modal dialog holds up the code that
        // opens it. It notes the title and rejects the dialog, which lets the emit below return.
        whenModalShowsWithin<DocumentPreviewDialog>(page.get(), [&](DocumentPreviewDialog* d) {
            previewed = d->windowTitle();
            d->reject();
        });
        emit a->recent()->cellClicked(1, 2);
        QVERIFY(previewed.contains(QStringLiteral("RCP-7")));

        // A row whose document is no longer in the store (its id found nowhere) opens nothing.
        a->recent()->item(1, 0)->setData(Qt::UserRole, kept.id + QStringLiteral("-gone"));
        // The stale id is written to the first column's user data, where the row keeps its
        // document id. The short wait after the click gives a wrongly opened dialog time to appear
        // before the flag is checked.
        bool opened = false;
        whenModalShowsWithin<QDialog>(page.get(), [&](QDialog* d) {
            opened = true;
            d->reject();
        });
        emit a->recent()->cellClicked(1, 0);
        QTest::qWait(50);
        QVERIFY(!opened);
    }

    void refreshButtonAsksTheEngineToSync()
    {
        CloudEngine cloud;
        QVERIFY(cloud.start(f->whole()));
        show(cloud.engine.get());
        a->refreshButton()->click();
        QCOMPARE(toastTextsOn(page.get()), (QStringList{"Dashboard refreshed", "Checking for latest cloud updates."}));
        QVERIFY(cloud.cloud.waitFor(StandInCloud::kHandshake, 1));
    }

    void kpiCardOpensItsModeAndForwardsNavigation_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("mode");
        for (int i = 0; i < 4; ++i)
            QTest::addRow("card %d", i) << i << i;
    }
    void kpiCardOpensItsModeAndForwardsNavigation()
    {
        QFETCH(int, card);
        QFETCH(int, mode);
        show();
        QSignalSpy navigated(page.get(), &DashboardPage::navigateRequested);
        // Starts at -1, which matches no card's mode, so a click that opens nothing fails the
        // comparison.
        int opened = -1;
        whenModalShowsWithin<KpiDetailDialog>(page.get(), [&](KpiDetailDialog* d) {
            opened = d->detailMode();
            emit d->navigateRequested(QStringLiteral("documents:paid"));
            d->reject();
        });
        QList<QFrame*> cards;
        // findChildren searches the whole subtree, and QLabel is itself a QFrame, so labels inside
        // the cards would be picked up too. Keeping direct children of the row leaves just the
        // four cards.
        for (QFrame* c : a->kpiRow()->findChildren<QFrame*>())
            if (c->parentWidget() == a->kpiRow())
                cards << c;
        QCOMPARE(cards.size(), 4);
        QTest::mouseClick(cards.at(card), Qt::LeftButton);
        QCOMPARE(opened, mode);
        // The dialog's request must come out of the page once, with its target unchanged. The
        // dialog emits it before closing, so the spy already holds it when the click returns.
        QCOMPARE(navigated.size(), 1);
        QCOMPARE(navigated.at(0).at(0).toString(), QStringLiteral("documents:paid"));
    }

    void refreshesAreCoalescedAndLazyWhileHidden()
    {
        show();
        // Later counts are measured from this baseline, so the test doesn't depend on how many
        // refreshes the first showing took.
        const int first = page->refreshCount();
        for (int i = 0; i < 5; ++i)
            emit f->store().dataChanged();
        emit f->store().permissionsChanged();
        // Six signals have fired, yet the count hasn't moved: the refresh is deferred, not run
        // inside the signal. After settling, all six have cost a single refresh.
        QCOMPARE(page->refreshCount(), first);
        KpiFixture::settle();
        QCOMPARE(page->refreshCount(), first + 1);

        page->hide();
        f->doc("RCP-L", "receipt", "paid", 500);
        emit f->store().dataChanged();
        KpiFixture::settle();
        // While hidden the page only remembers that it is out of date. Showing it again brings one
        // refresh, and the KES 500.00 figure proves that it read the sale made in the meantime.
        QCOMPARE(page->refreshCount(), first + 1);
        page->show();
        KpiFixture::settle();
        QCOMPARE(page->refreshCount(), first + 2);
        QCOMPARE(a->kpis().at(0), QStringLiteral("KES 500.00"));
    }

    void buildsOnlyWhenFirstShown()
    {
        // Built but never shown, this page must ignore the store's signal: no refresh is counted
        // and no tables are created.
        DashboardPage hidden(&f->whole(), nullptr);
        emit f->store().dataChanged();
        KpiFixture::settle();
        QCOMPARE(hidden.refreshCount(), 0);
        QVERIFY(hidden.findChildren<QTableWidget*>().isEmpty());
    }

    // Painted once and left before its deferred build: nothing is built behind the page the user
    // went to, and the page is whole when it is shown again.
    void aPageLeftBeforeItsBuildIsBuiltWhenShownAgain()
    {
        DashboardPage page(&f->whole(), nullptr);
        page.resize(1366, 768);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Forces the paint at once, so the page is hidden after painting but before its deferred
        // build has run. The wait that follows gives a build still pending the time to fire, which
        // the empty checks would catch.
        page.repaint();
        page.hide();
        QTest::qWait(80);
        QVERIFY(page.findChildren<QTableWidget*>().isEmpty());
        QCOMPARE(page.refreshCount(), 0);
        page.show();
        // The build comes some time after the showing, so these checks poll instead of looking
        // once. The count of 1 means the build refreshed once and the abandoned showing added
        // nothing.
        QTRY_VERIFY(!page.findChildren<QTableWidget*>().isEmpty());
        QTRY_COMPARE(page.refreshCount(), 1);
    }
};

ZUVENIKA_TEST_MAIN(TstDashboardPage)
#include "tst_dashboardpage.moc"
