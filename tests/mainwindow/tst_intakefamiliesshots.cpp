// What the families that pay suppliers and take goods into stock leave for a user to see, at the
// window's own size and at 1366 x 768: a scrap weigh-in paid with no method named and a dairy
// intake paid by M-Pesa, their payout bills on the accounting page (the scrap bill opened: paid
// from the M-Pesa till, 1020) and the two new items on the inventory page, each in its record's currency with the
// quantity taken in; and the day's production released into stock (water cases, wet-blue hides,
// serum bottles, paint pails, beer kegs) as the inventory page lists the five new items, each named
// and priced as its batch says. ZUVENIKA_SHOTS_OUT keeps the pictures.
#include "../store/families/industry/CheckedStockBatches.h"
#include "IndustryDocumentShot.h"
#include "MainWindowTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "pages/accounting/AccountingPage.h"
#include "pages/inventory/InventoryPage.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/theme/Theme.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QTableView>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Every cell text of the page's tables, row by row.
QStringList shownRows(QWidget* page)
{
    QStringList rows;
    for (const QTableView* table : page->findChildren<QTableView*>()) {
        const QAbstractItemModel* m = table->model();
        if (!m || !table->isVisible())
            continue;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            rows << cells.join(u'|');
        }
    }
    return rows;
}

bool anyRowHas(const QStringList& rows, const QStringList& texts)
{
    for (const QString& row : rows) {
        bool all = true;
        for (const QString& t : texts)
            all = all && row.contains(t);
        if (all)
            return true;
    }
    return false;
}

} // namespace

class TstIntakeFamiliesShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void theDaysIntakeAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("window's own size") << QSize(1360, 860);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
    }
    void theDaysIntakeAsShown()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        const QString t = WindowFixture::kTenantId;
        ScrapMetalWeighInTicket scrap;
        scrap.collector_name = QStringLiteral("Juma Scrap Collectors");
        DairyChillingMilkIntake milk;
        milk.farmer_or_coop_supplier_name = QStringLiteral("Wanjiku Kinangop Farm");
        milk.alcohol_clot_test_passed = true;
        ExpenseBill scrapBill, milkBill;
        QVERIFY(faceOf<ConstructionVault>(f.whole()).weighAndPayoutScrapCollector(t, scrap, QString(), &scrapBill,
                                                                                  nullptr));
        QVERIFY(
            faceOf<AgroVault>(f.whole()).intakeRawMilkQcPayAndChillStock(t, milk, true, "M-Pesa", &milkBill, nullptr));
        QCOMPARE(scrapBill.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(scrapBill.paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(milkBill.paid_from_account_code, QStringLiteral("1020"));

        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(showWindowPage(w, size, QStringLiteral("accounting")));
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("intake-families-accounting-") + suffix));
        QCOMPARE(firstCutControl(&w), QString());
        const QStringList bills = shownRows(&w);
        QVERIFY2(anyRowHas(bills, {scrapBill.ref_number, "Juma Scrap Collectors", "KES 77,900.00"}),
                 qPrintable(bills.join('\n')));
        QVERIFY2(anyRowHas(bills, {milkBill.ref_number, "Wanjiku Kinangop Farm", "KES 20,800.00"}),
                 qPrintable(bills.join('\n')));
        // The list names no money account: the scrap bill opened shows the till it was paid from.
        auto* accounting = w.findChild<AccountingPage*>();
        QVERIFY(accounting);
        QString paidFrom = QStringLiteral("not shown");
        whenModalShows<QDialog>([&](QDialog* d) {
            if (QTest::qWaitForWindowExposed(d)) {
                QTest::qWait(250);
                const auto* box = d->findChild<QComboBox*>(QStringLiteral("paidFrom"));
                paidFrom = box ? box->currentText() : QStringLiteral("no paid-from input");
                if (const QString cut = firstCutControl(d); !cut.isEmpty())
                    paidFrom = cut;
                saveShotIfAsked(grabAsShown(d), QStringLiteral("intake-families-scrap-bill-") + suffix);
            }
            d->reject();
        });
        accounting->openExpenseBillDialog(&scrapBill);
        QCOMPARE(paidFrom, QStringLiteral("1020 · M-Pesa / Mobile Money Till"));

        QVERIFY(showWindowPage(w, size, QStringLiteral("inventory")));
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("intake-families-inventory-") + suffix));
        QCOMPARE(firstCutControl(&w), QString());
        const QStringList items = shownRows(a.inventoryPage());
        QVERIFY2(anyRowHas(items, {"SCRAP-SCR-BUY-0001", "Sorted Bright Copper Wire (SCR-BUY-0001)", "95"}),
                 qPrintable(items.join('\n')));
        QVERIFY2(anyRowHas(items, {"MLK-DYR-CLG-0001", "390"}), qPrintable(items.join('\n')));
        for (const QString& id : {scrap.stock_item_id, milk.chilled_stock_item_id}) {
            InventoryItem item;
            QVERIFY(f.store().findInventoryItem(t, id, &item));
            QCOMPARE(item.currency, QStringLiteral("KES"));
        }
    }

    void theDaysBatchesAsShown_data() { theDaysIntakeAsShown_data(); }
    void theDaysBatchesAsShown()
    {
        QFETCH(QSize, size);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        const QString t = WindowFixture::kTenantId;
        CheckedStockBatches batches;
        QString error;
        QVERIFY2(batches.releaseAll(f.whole(), t, &error), qPrintable(error));

        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(showWindowPage(w, size, QStringLiteral("inventory")));
        QVERIFY(saveShotIfAsked(grabAsShown(&w),
                                QStringLiteral("stock-batches-inventory-%1x%2.png").arg(size.width()).arg(size.height())));
        QCOMPARE(firstCutControl(&w), QString());
        const QStringList items = shownRows(a.inventoryPage());
        // The sku, the quantity taken in and the price each batch sets.
        const QStringList expected[] = {{"WTR-BTL-WTR-0001", "100", "KES 480.00"},
                                        {"WBL-TNR-HID-0001", "94", "KES 1,850.00"},
                                        {"GMP-PHR-GMP-0001", "190", "KES 1,250.00"},
                                        {"PNT-CHM-PNT-0001", "50", "KES 5,400.00"},
                                        {"BRW-BRW-KGG-0001", "20", "KES 13,500.00"}};
        for (const QStringList& row : expected)
            QVERIFY2(anyRowHas(items, row), qPrintable(row.join(' ') + " not among\n" + items.join('\n')));
        // One percent sign in the keg's name.
        InventoryItem keg;
        QVERIFY(f.store().findInventoryItem(t, batches.beer.keg_stock_item_id, &keg));
        QCOMPARE(keg.name, QStringLiteral("Savannah Pale Ale · 30L Kegs (5.8% ABV · BRW-KGG-0001)"));
    }
};

ZUVENIKA_TEST_MAIN(TstIntakeFamiliesShots)
#include "tst_intakefamiliesshots.moc"
