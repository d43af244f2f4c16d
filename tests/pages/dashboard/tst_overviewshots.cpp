// The dashboard (for the owner and for a cashier) and the analytics and currency page as the user
// sees them, at the window's default page size and at 1366 x 768, over a morning's trade: nothing
// cut or off screen. The shots are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "../../dialogs/kpi/KpiFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "pages/analytics/AnalyticsFxPage.h"
#include "pages/dashboard/DashboardPage.h"
#include "store/counter/FxRate.h"
#include "ui/theme/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

void fillMorning(KpiFixture& f)
{
    const char* const customers[] = {"Wanjiku Stores", "", "Otieno Hardware & Sons", "Mama Njeri", "", "Kamau Agencies"};
    const char* const statuses[] = {"paid", "paid", "sent", "paid", "void", "draft"};
    for (int i = 0; i < 12; ++i)
        f.doc(QStringLiteral("%1-%2").arg(i % 3 == 2 ? "INV" : "RCP").arg(2041 + i), i % 3 == 2 ? "invoice" : "receipt",
              statuses[i % 6], 180 + i * 1415.5, [&](FinancialDocument& d) {
                  d.customer_name = QString::fromUtf8(customers[i % 6]);
                  d.created_at = KpiFixture::at(QDate(2026, 3, 10 - i / 3), QTime(8, 55).addSecs(-i * 900));
              });
    // A sale across the border with no rate held: the sales figures show each currency's own.
    f.doc("RCP-2060", "receipt", "paid", 54000, [](FinancialDocument& d) {
        d.customer_name = QStringLiteral("Kampala Fresh");
        d.currency = QStringLiteral("UGX");
        d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(9, 5));
    });
    f.item("Maize Flour 2kg", 3, 12, 210, 165);
    f.item("Cooking Oil 1L", 0, 8, 380, 300);
    f.item("Sugar 1kg", 4, 20, 175, 140, [](InventoryItem& it) { it.unit = "bags"; });
    f.item("Long Grain Rice Basmati Premium 5kg", 2.5, 6, 1150, 900, [](InventoryItem& it) { it.unit = "kg"; });
    f.item("Bread 400g", 60, 10, 65, 50);
    // Priced in dollars: the stock figures convert it at the rate below and say so. Its cost is kept
    // in shillings (USD 17 at that rate).
    f.item("Solar Lantern", 6, 2, 24, 2194, [](InventoryItem& it) { it.currency = "USD"; });
    FxRate usd;
    usd.base_currency = "KES";
    usd.target_currency = "USD";
    usd.rate = 0.00775;
    usd.cached_at = "2026-03-10T05:40:00Z";
    f.store().upsertFxRate(usd);
    FxRate eur = usd;
    eur.target_currency = "EUR";
    eur.rate = 0.00712;
    f.store().upsertFxRate(eur);
}

} // namespace

class TstOverviewShots : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { Theme::apply(*qApp, false); }

    void shots_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        for (const QSize size : {QSize(1360, 860), QSize(1366, 768)})
            for (const char* view : {"dashboard_owner", "dashboard_cashier", "analytics"})
                for (const bool dark : {false, true})
                    QTest::addRow("%s %dx%d %s", view, size.width(), size.height(), dark ? "dark" : "light")
                        << QString::fromLatin1(view) << size << dark;
        // The seeded Store Supervisor, on a laptop's screen.
        QTest::addRow("dashboard_supervisor 1366x768 light") << QStringLiteral("dashboard_supervisor") << QSize(1366, 768)
                                                            << false;
        // The room the first window size leaves the page beside the sidebar.
        for (const char* view : {"dashboard_owner", "dashboard_cashier"})
            QTest::addRow("%s in the window's room", view) << QString::fromLatin1(view) << QSize(1100, 770) << false;
    }
    void shots()
    {
        QFETCH(QString, view);
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        Theme::apply(*qApp, dark);
        KpiFixture f;
        QVERIFY(f.open());
        fillMorning(f);
        if (view == "dashboard_cashier")
            QVERIFY(f.operateAs({{"dashboard.kpis", AccessLevel::Locked},
                                 {"documents.invoices", AccessLevel::ViewOnly},
                                 {"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        if (view == "dashboard_supervisor")
            QVERIFY(ShopOperators::operateAsSeeded(f.store(), KpiFixture::kTenant, "supervisor",
                                                   QStringLiteral("Grace Achieng")));
        std::unique_ptr<QWidget> page;
        if (view == "analytics")
            page = std::make_unique<AnalyticsFxPage>(&f.store());
        else
            page = std::make_unique<DashboardPage>(&f.store(), nullptr);
        page->resize(size);
        page->move(0, 0);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // The dashboard builds its cards a frame after its first paint and fills them, each table
        // then asking for its rows' height: looked at once its layout has followed.
        if (view != "analytics")
            QVERIFY(QTest::qWaitFor([&] { return page->findChild<QScrollArea*>() != nullptr; }));
        settleShown(page.get(), 600);
        QString cut = firstCutControl(page.get());
        if (cut.isEmpty())
            cut = firstControlPastItsParent(page.get());
        const QString outside = firstButtonOutside(page.get());
        const QImage shot = grabAsShown(page.get());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("%1_%2x%3_%4.png")
                                          .arg(view)
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(dark ? "dark" : "light")));
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        // The greeting names who works now, not the owner signed in behind them.
        if (view == "dashboard_supervisor") {
            QStringList texts;
            for (const QLabel* l : page->findChildren<QLabel*>())
                texts << l->text();
            QVERIFY2(texts.join(u'\n').contains(QStringLiteral(", Grace Achieng  ·  ")), qPrintable(texts.join(" | ")));
        }
        QCOMPARE(page->size(), size);
        for (QScrollArea* scroll : page->findChildren<QScrollArea*>())
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }
};

ZUVENIKA_TEST_MAIN(TstOverviewShots)
#include "tst_overviewshots.moc"
