// Finding products: the category filter (a parent lists its direct subcategories), the six stock
// states, search over names and codes (a variant's SKU finds its item), all three together, the
// empty state, the two presets and the KPI cards' clicks; and the page's refresh, which waits
// while the page is hidden.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "../pos/DeskAnswers.h"

#include "dialogs/kpi/KpiDetailDialog.h"
#include "store/counter/FxRate.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QStackedWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A small shop: two main categories, a subcategory and a sub-subcategory, items in each, and one
// item of every stock state.
struct Shop
{
    // The stored categories are kept so a test can name one by its id, as the category filter and
    // the deletion test do.
    Category food, drinks, soda, diet;
    // Call it once, on a fixture already open. Each row of a test builds its own fixture and shop,
    // so nothing one test stores can reach another.
    void fill(InventoryFixture& f)
    {
        // A parent is stored before its child because the child is given the parent's id. Drinks,
        // Soda and Diet make a chain of three levels, which is what tells direct subcategories
        // from deeper ones.
        food = f.category("Food");
        drinks = f.category("Drinks");
        soda = f.category("Soda", drinks.id);
        diet = f.category("Diet", soda.id);
        f.item("Bread", 60, [&](InventoryItem& it) { it.category_id = food.id; it.sku = "BRD-1"; });
        // Two in stock makes Water the only low item; the others must stay out of that state or
        // the expected rows of several tests change.
        f.item("Water", 40, [&](InventoryItem& it) { it.category_id = drinks.id; it.stock_qty = 2; });
        f.item("Fanta", 80, [&](InventoryItem& it) {
            it.category_id = soda.id;
            it.wholesale_price = 70;
            it.wholesale_min_qty = 24;
        });
        // The expiry state takes both near-expiry and expired batches. The date does not take the
        // item out of the healthy state, so Coke Zero is expected under both.
        f.item("Coke Zero", 80, [&](InventoryItem& it) { it.category_id = diet.id; it.expiry_date = "2026-03-20"; });
        // This item has no category, so it is listed only while all categories are chosen. Its
        // code is on the variant alone, so a search for that code has to look inside the variants.
        f.item("T-Shirt", 500, [&](InventoryItem& it) {
            ProductVariant v;
            v.name = "Medium";
            v.sku = "TSH-M-RED";
            v.stock_qty = 9;
            it.variants << v;
        });
    }
};

} // namespace

class TstInventoryFilters : public QObject
{
    Q_OBJECT

private slots:
    // Expected rows are written in alphabetical order because the test sorts the names it reads.
    // An empty category leaves the filter at its first entry.
    void filtersAndSearch_data()
    {
        QTest::addColumn<QString>("category"); // a name of the shop's categories, or empty
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("rows");
        const QString all;
        QTest::newRow("everything") << all << "" << "" << QStringList{"Bread", "Coke Zero", "Fanta", "T-Shirt", "Water"};
        // Fanta is one level down, in Soda, and is listed; Coke Zero is two levels down, in Diet,
        // and is not.
        QTest::newRow("a parent lists its direct subcategories") << "Drinks" << "" << "" << QStringList{"Fanta", "Water"};
        QTest::newRow("a subcategory lists its own and its children") << "Soda" << "" << ""
                                                                      << QStringList{"Coke Zero", "Fanta"};
        QTest::newRow("variants") << all << "variants" << "" << QStringList{"T-Shirt"};
        QTest::newRow("low") << all << "low" << "" << QStringList{"Water"};
        QTest::newRow("expiry") << all << "expiry" << "" << QStringList{"Coke Zero"};
        QTest::newRow("wholesale") << all << "wholesale" << "" << QStringList{"Fanta"};
        // Only Water drops out. The states overlap rather than divide the shop: Fanta is also
        // under wholesale and T-Shirt under variants.
        QTest::newRow("healthy") << all << "ok" << "" << QStringList{"Bread", "Coke Zero", "Fanta", "T-Shirt"};
        // The spaces and the small letters are deliberate: the search has to trim its text and
        // ignore case to reach TSH-M-RED.
        QTest::newRow("a variant's SKU finds its item") << all << "" << "  tsh-m-red " << QStringList{"T-Shirt"};
        QTest::newRow("an item's SKU") << all << "" << "BRD" << QStringList{"Bread"};
        // Neither product has "soda" in its name. Fanta matches through the path Drinks › Soda,
        // and Coke Zero through Soda › Diet, where it is the parent's name that matches.
        QTest::newRow("the category path") << all << "" << "soda" << QStringList{"Coke Zero", "Fanta"};
        // Bread has an "a" too but is in Food, so the category must still apply while a search is
        // typed.
        QTest::newRow("search and category together") << "Drinks" << "" << "a" << QStringList{"Fanta", "Water"};
        // Adding the healthy state to the row before takes Water away, as its stock is 2, and
        // leaves Fanta.
        QTest::newRow("all three must pass") << "Drinks" << "ok" << "a" << QStringList{"Fanta"};
        QTest::newRow("nothing passes") << "Food" << "low" << "" << QStringList();
    }
    void filtersAndSearch()
    {
        QFETCH(QString, category);
        QFETCH(QString, state);
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        InventoryFixture f;
        QVERIFY(f.open());
        Shop shop;
        shop.fill(f);
        InventoryPageTestAccess& a = f.a();
        if (!category.isEmpty()) {
            // A subcategory's entry shows its parent's name first, so only the end of the text is
            // compared: "Soda" finds "Drinks › Soda", and "Drinks" finds just the main category.
            // The result must be above 0, which rules out both no match (-1) and the "All
            // Categories" entry.
            const int at = a.categoryFilter()->findText(category, Qt::MatchEndsWith);
            QVERIFY(at > 0);
            a.categoryFilter()->setCurrentIndex(at);
        }
        a.stockStateFilter()->setCurrentIndex(a.stockStateFilter()->findData(state));
        a.searchEdit()->setText(search);
        // The rows are read straight after the filters are set, with no settle between, so the
        // page has to filter within those calls.
        QStringList names = a.rowNames();
        names.sort();
        QCOMPARE(names, rows);
        // The empty-state panel, whatever emptied the table.
        QCOMPARE(a.tableStack()->currentWidget() == a.tableStack()->emptyStateWidget(), rows.isEmpty());
    }

    void categoryFilterShowsPathsAndKeepsItsChoice()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Shop shop;
        shop.fill(f);
        InventoryPageTestAccess& a = f.a();
        QStringList texts;
        for (int i = 0; i < a.categoryFilter()->count(); ++i)
            texts << a.categoryFilter()->itemText(i);
        // Entries stand in the order of their paths, so Diet comes last, under "Soda", and not
        // beside its grandparent Drinks. A path names the direct parent only.
        QCOMPARE(texts, (QStringList{"All Categories", "Drinks", "   \u21B3 Drinks \u203A Soda", "Food",
                                     "   \u21B3 Soda \u203A Diet"}));
        // The choice is made and checked by category id, not by position, since a refresh may move
        // the entries.
        a.categoryFilter()->setCurrentIndex(a.categoryFilter()->findData(shop.soda.id));
        f.item("Sprite", 80, [&](InventoryItem& it) { it.category_id = shop.soda.id; });
        f.settle();
        QCOMPARE(a.categoryFilter()->currentData().toString(), shop.soda.id);
        QVERIFY(a.rowNames().contains("Sprite"));
        // A category that goes falls back to all of them.
        QVERIFY(f.store().deleteCategory(InventoryFixture::kTenant, shop.soda.id, false));
        f.settle();
        QCOMPARE(a.categoryFilter()->currentIndex(), 0);
        // Deleting the category deletes no product: the shop's five and Sprite are all listed
        // again.
        QCOMPARE(a.rowNames().size(), 6);
    }

    void presetsResetTheFilters_data()
    {
        QTest::addColumn<bool>("low");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("low stock") << true << QStringList{"Water"};
        QTest::newRow("all stock") << false << QStringList{"Bread", "Coke Zero", "Fanta", "T-Shirt", "Water"};
    }
    void presetsResetTheFilters()
    {
        QFETCH(bool, low);
        QFETCH(QStringList, rows);
        InventoryFixture f;
        QVERIFY(f.open());
        Shop shop;
        shop.fill(f);
        InventoryPageTestAccess& a = f.a();
        // All three filters are moved off their defaults first, so a preset that forgot to reset
        // one of them would fail below. Category entry 1 is Drinks, which does hold Water, but the
        // text "fanta" would hide it.
        a.searchEdit()->setText("fanta");
        a.categoryFilter()->setCurrentIndex(1);
        a.stockStateFilter()->setCurrentIndex(4);
        if (low)
            f.page().filterToLowStock();
        else
            f.page().showAllStock();
        QCOMPARE(a.searchEdit()->text(), QString());
        QCOMPARE(a.categoryFilter()->currentIndex(), 0);
        QCOMPARE(a.stockStateFilter()->currentData().toString(), low ? QStringLiteral("low") : QString());
        QStringList names = a.rowNames();
        names.sort();
        QCOMPARE(names, rows);
    }

    // The four clicks share one page and build on each other: the search typed for the first must
    // survive it and be cleared by the second. Cards are numbered from 0: total products, stock
    // value, low stock, expiry.
    void kpiClicks()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        Shop shop;
        shop.fill(f);
        InventoryPageTestAccess& a = f.a();

        // Batch / expiry: the expiry state, search and category kept.
        a.searchEdit()->setText("o");
        a.clickKpi(3);
        QCOMPARE(a.stockStateFilter()->currentData().toString(), QStringLiteral("expiry"));
        QCOMPARE(a.searchEdit()->text(), QStringLiteral("o"));
        QCOMPARE(a.rowNames(), QStringList{"Coke Zero"});
        QCOMPARE(f.toasts(), (QStringList{"FEFO Expiry Filter", "Showing near-expiry (\u2264 30 days) and expired batches."}));

        // Total products: everything again.
        f.clearToasts();
        a.clickKpi(0);
        QCOMPARE(a.rowNames().size(), 5);
        QCOMPARE(a.searchEdit()->text(), QString());
        QCOMPARE(f.toasts(), (QStringList{"Showing full catalog", "Displaying all active products."}));

        // Low stock: the drill-down's request, whatever it says, lands on the low filter.
        QStringList opened;
        // The answer is set before the click because the dialog is dealt with while the click is
        // still running; the checks after it read what the answer recorded.
        answerWhen<KpiDetailDialog>([&opened](KpiDetailDialog* d) {
            opened << d->windowTitle();
            emit d->navigateRequested("inventory:all");
            d->accept();
        });
        a.clickKpi(2);
        QCOMPARE(opened, QStringList{"Low-Stock & Reorder Breakdown — Zuvenika Rovez"});
        QCOMPARE(a.stockStateFilter()->currentData().toString(), QStringLiteral("low"));
        QCOMPARE(a.rowNames(), QStringList{"Water"});

        // Stock value: the valuation for a role that may see it.
        opened.clear();
        answerWhen<KpiDetailDialog>([&opened](KpiDetailDialog* d) {
            opened << d->windowTitle();
            d->accept();
        });
        a.clickKpi(1);
        QCOMPARE(opened, QStringList{"Inventory Valuation & Profit Margin — Zuvenika Rovez"});
    }

    void stockValueFollowsTheRights_data()
    {
        QTest::addColumn<int>("catalog");
        QTest::addColumn<int>("revenue");
        QTest::addColumn<int>("financial");
        QTest::addColumn<bool>("shown");
        // Any one of the three rights is enough, but not at the same level: the catalogue right
        // needs 2, while 1 is enough for revenue or financial reports. The last row shows that a
        // catalogue right of 1 does not open the value.
        QTest::newRow("full catalogue") << 2 << 0 << 0 << true;
        QTest::newRow("revenue analytics") << 1 << 1 << 0 << true;
        QTest::newRow("financial reports") << 1 << 0 << 1 << true;
        QTest::newRow("none of them") << 1 << 0 << 0 << false;
    }
    void stockValueFollowsTheRights()
    {
        QFETCH(int, catalog);
        QFETCH(int, revenue);
        QFETCH(int, financial);
        QFETCH(bool, shown);
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Bread");
        InventoryPageTestAccess& a = f.a();
        QVERIFY(f.operateAs({{"inventory.catalog", AccessLevel(catalog)},
                             {"analytics.revenue", AccessLevel(revenue)},
                             {"reports.financial", AccessLevel(financial)}}));
        f.settle();
        // isHidden tells whether the card itself was hidden; isVisible would also be false just
        // because the window is not on screen.
        QCOMPARE(!a.stockValueCard()->isHidden(), shown);
        int opened = 0;
        answerWhen<KpiDetailDialog>([&opened](KpiDetailDialog* d) {
            ++opened;
            d->accept();
        });
        // The card is clicked even when hidden, so the right has to be checked by the click as
        // well and not only by the card's visibility.
        a.clickKpi(1);
        dropDeskAnswers(); // the answer not taken when nothing opened
        QCOMPARE(opened, shown ? 1 : 0);
    }

    // The stock value never adds two currencies as numbers: items in another currency are
    // converted at the rate the shop holds (and the caption says so), or, without one, each
    // currency shows its own figure, the shop's first.
    void stockValueKeepsOneCurrency_data()
    {
        QTest::addColumn<bool>("ugandan");
        QTest::addColumn<QString>("rate"); // "from to rate"; none stored when empty
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        const QString plain = QStringLiteral("Current stock at selling price");
        QTest::newRow("one currency") << false << "" << "KES 5,000.00" << plain;
        // 50 bunches at 5,400 make UGX 270,000, shown on a line of its own under the shop's KES
        // figure.
        QTest::newRow("no rate for the other") << true << "" << "KES 5,000.00\nUGX 270,000.00" << plain;
        // 270,000 at 0.035 is 9,450, and with the 5,000 of Bread it makes 14,450.
        QTest::newRow("a stored rate") << true << "UGX KES 0.035" << "KES 14,450.00"
                                       << "At selling price, converted at the stored rates";
        // Only the opposite direction is stored, so the page divides: 270,000 / 28 is 9,642.86,
        // and 5,000 more makes 14,642.86.
        QTest::newRow("the reverse pair stored") << true << "KES UGX 28" << "KES 14,642.86"
                                                 << "At selling price, converted at the stored rates";
        // A zero rate counts as no rate. Used as it stands, it would value the Ugandan stock at
        // nothing and still claim a conversion.
        QTest::newRow("a rate of nothing") << true << "UGX KES 0" << "KES 5,000.00\nUGX 270,000.00" << plain;
    }
    void stockValueKeepsOneCurrency()
    {
        QFETCH(bool, ugandan);
        QFETCH(QString, rate);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Bread", 100); // 50 at 100: KES 5,000
        if (ugandan)
            f.item("Matoke Bunch", 5400, [](InventoryItem& it) { it.currency = QStringLiteral("UGX"); });
        if (!rate.isEmpty()) {
            const QStringList parts = rate.split(u' ');
            QVERIFY(f.store().upsertFxRate(FxRate{parts.at(0), parts.at(1), parts.at(2).toDouble(), QString()}));
        }
        f.page().refresh();
        InventoryPageTestAccess& a = f.a();
        QCOMPARE(a.stockValueValue()->text(), value);
        QCOMPARE(a.stockValueCard()->findChild<QLabel*>(QStringLiteral("Caption"))->text(), caption);
    }

    // Changes made while the page is hidden in the window's stack cost nothing until it shows, and
    // then one refresh catches up with all of them.
    void hiddenPageRefreshesOnceWhenShown()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Bread");
        // Declared after the fixture, so it is destroyed first and takes its child page with it
        // while the store that page reads still exists.
        QStackedWidget stack;
        auto* other = new QWidget(&stack);
        auto* page = new InventoryPage(&f.whole(), &stack);
        stack.addWidget(other);
        stack.addWidget(page);
        // The page is made current before the stack is shown, so its first show is the one refresh
        // counted below.
        stack.setCurrentWidget(page);
        stack.show();
        InventoryPageTestAccess a(*page);
        QCOMPARE(a.refreshes(), 1); // the first show
        stack.setCurrentWidget(other);
        for (int i = 0; i < 5; ++i)
            f.item(QStringLiteral("Item %1").arg(i));
        emit f.store().permissionsChanged();
        f.settle();
        // Five new items and a change of permissions have been signalled and the event loop has
        // run, yet the count stands and the table still lists only Bread.
        QCOMPARE(a.refreshes(), 1);
        QCOMPARE(a.rowNames(), QStringList{"Bread"});
        stack.setCurrentWidget(page);
        f.settle();
        QCOMPARE(a.refreshes(), 2);
        // Bread and the five items added while the page was hidden, all picked up by the single
        // catch-up refresh.
        QCOMPARE(a.rowNames().size(), 6);
        // On show, a burst within one turn of the event loop is one refresh.
        for (int i = 0; i < 4; ++i)
            emit f.store().dataChanged();
        f.settle();
        QCOMPARE(a.refreshes(), 3);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be included
// here, after the class.
ZUVENIKA_TEST_MAIN(TstInventoryFilters)
#include "tst_inventoryfilters.moc"
