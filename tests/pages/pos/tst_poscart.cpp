// The cart and its totals as the cashier sees them: wholesale, variant and tier prices, line
// discounts and tax, promotions and points, the row buttons, money in cents that the sale commit
// stores as shown, scale labels charged their price, and foreign prices converted or refused.
#include "PosFixture.h"
#include "ShotsOut.h"
#include "TenderDriver.h"
#include "TestRegistry.h"

#include "dialogs/pos/QtyBudgetCalculatorDialog.h"
#include "store/counter/FxRate.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The totals panel as shown: subtotal, tax and total due, with the promotion and points rows
// when they show.
QString shownTotals(PosPageTestAccess& a)
{
    QStringList rows{a.subtotalValueLabel()->text(), a.taxValueLabel()->text()};
    if (!a.promoRow()->isHidden())
        rows << a.promoCaptionLabel()->text() + u'=' + a.promoValueLabel()->text();
    if (!a.loyaltyRow()->isHidden())
        rows << a.loyaltyValueLabel()->text();
    rows << a.totalDueLabel()->text();
    return rows.join(u'|');
}

// Cents of a shown amount ("KES 1,234.50" gives 123450).
qint64 shownCents(const QString& text)
{
    QString amount = text.section(u' ', -1);
    amount.remove(u',');
    return qRound64(amount.toDouble() * 100);
}

// Commits the cart as the checkout will: the lines as sold and the discounts as shown.
bool commitAsShown(PosFixture& f, FinancialDocument* sale)
{
    PosPage& page = f.page();
    QString label;
    int points = 0;
    QJsonObject meta{{"promo_discount_amt", page.currentPromoDiscount(&label)},
                     {"loyalty_discount_amt", page.currentLoyaltyDiscount(&points)},
                     {"points_redeemed", points}};
    sale->tenant_id = PosFixture::kTenant;
    sale->payment_method = "Cash";
    sale->metadata = QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact));
    QString error;
    const bool ok = f.store().completePosSale(*sale, page.pricedCartLines(), &error);
    if (!ok)
        qWarning() << error;
    return ok;
}

ProductVariant priced(const QString& id, double price, double wholesale = 0, double minimum = 0)
{
    ProductVariant v;
    v.id = id;
    v.name = QStringLiteral("V") + id;
    v.unit_price = price;
    v.wholesale_price = wholesale;
    v.wholesale_min_qty = minimum;
    v.stock_qty = 50; // as much as the item's own stock: no line here is short of stock
    return v;
}

} // namespace

class TstPosCart : public QObject
{
    Q_OBJECT

private slots:
    // A line beyond what the shelf holds says so on the line itself, in amber, and sells all the
    // same; afterwards the books' stock account 1200 is the stock as valued at cost, item by item
    // (the lamp's shelf and a kettle's 50 beside it). The lamp costs 600 (60 % of 1,000), the
    // kettles 50 x 1,200 = 60,000: 1 on the shelf and 2 sold leaves the count at -1 and 1200 at
    // 60,000 - 600 = 59,400, while the cost of sales carries both lamps, 2 x 600 = 1,200.
    void beyondTheShelfSaysSoAndSells_data()
    {
        QTest::addColumn<double>("shelf");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("said"); // after the line's name; empty: nothing
        QTest::addColumn<double>("left");  // the lamp's count after the sale
        QTest::addColumn<double>("books"); // 1200, worked by hand
        QTest::newRow("1 on the shelf, 2 sold") << 1.0 << 2.0 << "Only 1 in stock" << -1.0 << 59400.0;
        QTest::newRow("none on the shelf") << 0.0 << 1.0 << "None in stock" << -1.0 << 59400.0;
        QTest::newRow("half a unit left") << 0.5 << 1.0 << "Only 0.500 in stock" << -0.5 << 59700.0;
        QTest::newRow("enough on the shelf") << 5.0 << 5.0 << "" << 0.0 << 60000.0;
    }
    void beyondTheShelfSaysSoAndSells()
    {
        QFETCH(double, shelf);
        QFETCH(double, qty);
        QFETCH(QString, said);
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(PosFixture::kTenant));
        const InventoryItem lamp = f.item("Solar Lamp", 1000, [shelf](InventoryItem& i) { i.stock_qty = shelf; });
        f.item("Kettle", 2000);
        PosPage& page = f.page();
        page.reloadCatalog();
        QVERIFY(page.addProductToCart(lamp, nullptr, QString()));
        f.a().cartLines().front().qty = qty;
        page.rebuildCartTable();
        const QString text = f.a().cartText(0, 0);
        QCOMPARE(text, said.isEmpty() ? QStringLiteral("Solar Lamp") : QStringLiteral("Solar Lamp  [%1]").arg(said));
        const QVariant colour = f.a().cartModel()->index(0, 0).data(Qt::ForegroundRole);
        QCOMPARE(colour.isValid(), !said.isEmpty());

        FinancialDocument sale;
        QVERIFY(commitAsShown(f, &sale));
        QCOMPARE(sale.line_items.size(), 1);
        QCOMPARE(sale.line_items.first().quantity, qty);
        double valuation = 0;
        for (const InventoryItem& i : f.store().getInventoryItems(PosFixture::kTenant, true))
            valuation += i.stock_qty * i.cost_price;
        InventoryItem after;
        QVERIFY(f.store().findInventoryItem(PosFixture::kTenant, lamp.id, &after));
        QTEST(after.stock_qty, "left");
        double stockAccount = 0, costOfSales = 0;
        TrialBalanceCheck check;
        for (const LedgerAccount& a : f.store().computeChartOfAccountsWithBalances(PosFixture::kTenant, &check)) {
            if (a.code == QLatin1String("1200"))
                stockAccount = a.balance;
            if (a.code == QLatin1String("5000"))
                costOfSales = a.balance;
        }
        QFETCH(double, books);
        QCOMPARE(qRound64(stockAccount * 100), qRound64(valuation * 100));
        QCOMPARE(qRound64(stockAccount * 100), qRound64(books * 100));
        QCOMPARE(qRound64(costOfSales * 100), qRound64(qty * 600 * 100));
        QVERIFY(check.balanced());
    }

    void emptyCart()
    {
        PosFixture f;
        QVERIFY(f.open());
        PosPageTestAccess& a = f.a();
        QCOMPARE(a.cartCountLabel()->text(), QStringLiteral("0 items in sale"));
        QCOMPARE(shownTotals(a), QStringLiteral("KES 0.00|KES 0.00|KES 0.00"));
        QCOMPARE(a.cartStack()->currentWidget(), static_cast<QWidget*>(a.cartStack()->emptyStateWidget()));
    }

    // What one line costs and shows, by the price rules (the item 100 a unit, 16 % tax unless said).
    void linePrices_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("itemWholesale");
        QTest::addColumn<double>("itemMinimum");
        QTest::addColumn<QList<double>>("variant"); // price, wholesale, minimum; empty: no variant
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("green");
        QTest::addColumn<QString>("totals");
        QTest::newRow("5 units under a minimum of 6") << 5.0 << 80.0 << 6.0 << QList<double>() << "Rice" << false
                                                      << "KES 500.00|KES 80.00|KES 580.00";
        QTest::newRow("6 units at wholesale") << 6.0 << 80.0 << 6.0 << QList<double>()
                                              << "Rice  [Wholesale @ 80.00]" << true << "KES 480.00|KES 76.80|KES 556.80";
        QTest::newRow("a minimum of 1 is no wholesale") << 6.0 << 80.0 << 1.0 << QList<double>() << "Rice" << false
                                                        << "KES 600.00|KES 96.00|KES 696.00";
        QTest::newRow("a variant under the item's wholesale price")
            << 6.0 << 80.0 << 6.0 << QList<double>{70, 0, 0} << "Rice (V1)" << false << "KES 420.00|KES 67.20|KES 487.20";
        QTest::newRow("the item's wholesale under the variant")
            << 6.0 << 60.0 << 6.0 << QList<double>{70, 0, 0} << "Rice (V1)  [Wholesale @ 60.00]" << true
            << "KES 360.00|KES 57.60|KES 417.60";
        QTest::newRow("the variant's own wholesale") << 12.0 << 60.0 << 6.0 << QList<double>{70, 65, 12}
                                                     << "Rice (V1)  [Wholesale @ 65.00]" << true
                                                     << "KES 780.00|KES 124.80|KES 904.80";
        QTest::newRow("a variant without a price") << 1.0 << 0.0 << 0.0 << QList<double>{0, 0, 0} << "Rice (V1)" << false
                                                   << "KES 100.00|KES 16.00|KES 116.00";
    }
    void linePrices()
    {
        QFETCH(double, qty);
        QFETCH(double, itemWholesale);
        QFETCH(double, itemMinimum);
        QFETCH(QList<double>, variant);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem rice = f.item("Rice", 100, [&](InventoryItem& i) {
            i.wholesale_price = itemWholesale;
            i.wholesale_min_qty = itemMinimum;
            if (!variant.isEmpty())
                i.variants = {priced("1", variant[0], variant[1], variant[2])};
        });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(f.a().catalogItems().front(), variant.isEmpty() ? nullptr : &rice.variants[0],
                                      QString()));
        f.a().cartLines().front().qty = qty;
        page.rebuildCartTable();
        QTEST(f.a().cartText(0, 0), "text");
        const QVariant colour = f.a().cartModel()->index(0, 0).data(Qt::ForegroundRole);
        QTEST(colour.isValid() && colour.value<QBrush>().color() == QColor("#059669"), "green");
        QTEST(shownTotals(f.a()), "totals");
    }

    // Tax per line on the net after its discount; the sum of the rows is the total, to the cent, and
    // the sale stores exactly those cents.
    void moneyAsShownIsStored_data()
    {
        QTest::addColumn<QList<double>>("lines"); // price, quantity, discount %, taxable (1/0) ...
        QTest::addColumn<QString>("totals");
        QTest::newRow("2 x 50 at 16 % less 10 %, and an untaxed line")
            << QList<double>{50, 2, 10, 1, 30, 1, 0, 0} << "KES 120.00|KES 14.40|KES 134.40";
        QTest::newRow("0.1 x 3 at 16 %") << QList<double>{0.1, 3, 0, 1} << "KES 0.30|KES 0.05|KES 0.35";
        QTest::newRow("33.333 x 3 at 16 %") << QList<double>{33.333, 3, 0, 1} << "KES 100.00|KES 16.00|KES 116.00";
        QTest::newRow("three lines of 33.333 at 16 %") << QList<double>{33.333, 1, 0, 1, 33.333, 1, 0, 1, 33.333, 1, 0, 1}
                                                       << "KES 99.99|KES 15.99|KES 115.98";
    }
    void moneyAsShownIsStored()
    {
        QFETCH(QList<double>, lines);
        PosFixture f;
        QVERIFY(f.open());
        PosPage& page = f.page();
        for (int i = 0; i + 3 < lines.size(); i += 4) {
            const InventoryItem it = f.item(QStringLiteral("Line %1").arg(i / 4), lines[i], [&](InventoryItem& x) {
                x.is_taxable = lines[i + 3] > 0;
            });
            page.reloadCatalog();
            QVERIFY(page.addProductToCart(it, nullptr, QString()));
            PosCartItem& line = f.a().cartLines().back();
            line.qty = lines[i + 1];
            line.discount_percent = lines[i + 2];
        }
        page.rebuildCartTable();
        PosPageTestAccess& a = f.a();
        QTEST(shownTotals(a), "totals");
        QCOMPARE(shownCents(a.subtotalValueLabel()->text()) + shownCents(a.taxValueLabel()->text()),
                 shownCents(a.totalDueLabel()->text()));
        qint64 rows = 0;
        for (int r = 0; r < a.cartModel()->rowCount(); ++r)
            rows += shownCents(a.cartText(r, 2));
        QCOMPARE(rows, shownCents(a.totalDueLabel()->text()));
        FinancialDocument sale;
        QVERIFY(commitAsShown(f, &sale));
        QCOMPARE(qRound64(sale.subtotal * 100), shownCents(a.subtotalValueLabel()->text()));
        QCOMPARE(qRound64(sale.tax_total * 100), shownCents(a.taxValueLabel()->text()));
        QCOMPARE(qRound64(sale.grand_total * 100), shownCents(a.totalDueLabel()->text()));
    }

    // Tier prices start from the line's own price: a VIP pays 5 % off a variant's price, not off
    // the item's; the screen's total is the stored one.
    void tierPriceOfTheVariant_data()
    {
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("total");
        QTest::newRow("vip") << "vip" << "Crate (V1)  [VIP Member @ 142.50]" << "KES 285.00";
        QTest::newRow("retail") << "retail" << "Crate (V1)" << "KES 300.00";
    }
    void tierPriceOfTheVariant()
    {
        QFETCH(QString, tier);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem crate = f.item("Crate", 100, [](InventoryItem& i) {
            i.is_taxable = false;
            i.variants = {priced("1", 150), priced("2", 100)};
        });
        PosPage& page = f.page();
        const InventoryItem listed = f.a().catalogItems().front();
        QCOMPARE(listed.unit_price, 100.0);
        QVERIFY(page.addProductToCart(listed, &listed.variants[0], QString()));
        QVERIFY(page.addProductToCart(listed, &listed.variants[0], QString()));
        f.a().customerMatched() = true;
        f.a().matchedCustomer().id = "c-1";
        f.a().matchedCustomer().name = "Wanjiku";
        f.a().matchedCustomer().price_tier = tier;
        page.rebuildCartTable();
        QTEST(f.a().cartText(0, 0), "text");
        QTEST(f.a().totalDueLabel()->text(), "total");
        FinancialDocument sale;
        QVERIFY(commitAsShown(f, &sale));
        QCOMPARE(qRound64(sale.grand_total * 100), shownCents(f.a().totalDueLabel()->text()));
    }

    // Promotions first, then points on what is left, and points only for a linked customer.
    void promotionsThenPoints_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<double>("automatic");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<double>("codeAskedAbout");
        QTest::newRow("points on the gross") << true << 0.0 << "" << 150 << "KES 0.40|KES 0.00|- KES 120.00 (120 pts)|KES 0.40"
                                             << -1.0;
        QTest::newRow("points on what the promotion leaves")
            << true << 30.0 << "" << 150
            << "KES 0.40|KES 0.00|Promo: Weekend=- KES 30.00|- KES 90.00 (90 pts)|KES 0.40" << -1.0;
        QTest::newRow("no customer, no points") << false << 30.0 << "" << 150
                                                << "KES 90.40|KES 0.00|Promo: Weekend=- KES 30.00|KES 90.40" << -1.0;
        QTest::newRow("code asked about the rest, all taken")
            << false << 30.0 << "SAVE100" << 0 << "KES 0.00|KES 0.00|Promo: Weekend + SAVE100=- KES 120.40|KES 0.00"
            << 90.4;
        QTest::newRow("everything off, points find nothing")
            << true << 30.0 << "SAVE100" << 150 << "KES 0.00|KES 0.00|Promo: Weekend + SAVE100=- KES 120.40|KES 0.00"
            << 90.4;
    }
    void promotionsThenPoints()
    {
        QFETCH(bool, linked);
        QFETCH(double, automatic);
        QFETCH(QString, code);
        QFETCH(int, points);
        QFETCH(double, codeAskedAbout);
        PosFixture f;
        QVERIFY(f.open());
        if (automatic > 0) {
            // An all-day happy hour that takes exactly `automatic` off the one line below.
            PromoVoucherRule weekend;
            weekend.title = "Weekend";
            weekend.rule_type = "happy_hour";
            weekend.start_hour = 0;
            weekend.end_hour = 23;
            weekend.value = automatic / 120.40 * 100;
            QVERIFY(f.store().upsertPromoVoucherRule("", weekend));
        }
        PromoVoucherRule save100;
        save100.code = "save100";
        save100.rule_type = "fixed_code";
        save100.value = 100;
        QVERIFY(f.store().upsertPromoVoucherRule("", save100));
        const InventoryItem cloth = f.item("Kitenge", 120.40, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(cloth, nullptr, QString()));
        f.a().customerMatched() = linked;
        f.a().matchedCustomer().loyalty_points = points;
        f.a().appliedVoucherCode() = code;
        f.a().redeemPointsCheck()->setChecked(true); // redraws the cart
        QTEST(shownTotals(f.a()), "totals");
        QCOMPARE(f.a().voucherBase(), std::max(codeAskedAbout, 0.0));
    }

    // The row buttons: minus takes a unit off or removes the line, plus adds one, remove drops it;
    // quantities show three decimals only when they are not whole.
    void rowButtons_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QString>("shown");
        QTest::newRow("minus on 0.75 kg") << 0.75 << int(CartTableModel::Minus) << QStringList() << "";
        QTest::newRow("minus on 1.5 kg") << 1.5 << int(CartTableModel::Minus) << QStringList{"Sugar x0.5"} << "0.500";
        QTest::newRow("plus on 0.5 kg") << 0.5 << int(CartTableModel::Plus) << QStringList{"Sugar x1.5"} << "1.500";
        QTest::newRow("remove") << 3.0 << int(CartTableModel::Remove) << QStringList() << "";
        QTest::newRow("2.0004 shows as whole") << 1.0004 << int(CartTableModel::Plus) << QStringList{"Sugar x2.0004"} << "2";
        QTest::newRow("2.001 keeps its decimals") << 1.001 << int(CartTableModel::Plus) << QStringList{"Sugar x2.001"}
                                                  << "2.001";
    }
    void rowButtons()
    {
        QFETCH(double, qty);
        QFETCH(int, button);
        QFETCH(QString, shown);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem sugar = f.item("Sugar", 150, [](InventoryItem& i) { i.unit = "kg"; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(sugar, nullptr, QString()));
        f.a().cartLines().front().qty = qty;
        page.rebuildCartTable();
        f.a().cartButton(0, button);
        QTEST(f.cart(), "cart");
        QCOMPARE(f.a().cartModel()->rowCount() ? f.a().cartText(0, 1) : QString(), shown);
        // Every change is saved as the draft.
        QString name, phone, method;
        QCOMPARE(int(f.store().loadPosCartDraft(&name, &phone, &method).size()), int(f.cart().size()));
    }

    // The quantity button's calculator: a budget buys what the line is charged for it, and the
    // line, its total and the draft follow; a serial line opens nothing.
    void calculatorSetsTheLine_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<double>("budget"); // 0: cancel
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("total");
        QTest::newRow("KES 250 of 100 per kg with VAT") << false << 250.0 << 2.155 << 249.98;
        QTest::newRow("cancelled") << false << 0.0 << 1.0 << 116.0;
        QTest::newRow("serial line") << true << 250.0 << 1.0 << 116.0;
    }
    void calculatorSetsTheLine()
    {
        QFETCH(bool, serial);
        QFETCH(double, budget);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem sugar = f.item("Sugar", 100, [](InventoryItem& i) { i.unit = "kg"; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(sugar, nullptr, QString()));
        if (serial) {
            f.a().cartLines().front().serial_numbers = {"SN-77"};
            page.rebuildCartTable();
        }
        {
            const TenderWatch calculator =
                TenderWatch::on<QtyBudgetCalculatorDialog>([budget](QtyBudgetCalculatorDialog* d, TenderSeen&) {
                    if (budget <= 0) {
                        d->reject();
                        return;
                    }
                    d->findChild<QDoubleSpinBox*>("CalculatorBudget")->setValue(budget);
                    d->accept();
                });
            f.a().cartButton(0, CartTableModel::Quantity);
            QCOMPARE(calculator.shown(), !serial);
        }
        QTEST(f.a().cartLines().front().qty, "qty");
        QTEST(page.currentCartGrandTotal(), "total");
        QString name, phone, method;
        QTEST(f.store().loadPosCartDraft(&name, &phone, &method).value(0).qty, "qty");
    }

    // The cart from the keys alone, as a cashier without a mouse works it: F3 puts the focus on the
    // cart's last line; + and - count the current line up and down, the arrows move between lines,
    // Enter opens the line's quantity calculator (a quantity typed, then Enter), Delete removes the
    // line. A code a scanner types into the focused cart, a - and a + in it, changes no line.
    void cartFromTheKeys()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem tea = f.item("Tea", 100);
        const InventoryItem salt = f.item("Salt", 50);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(tea, nullptr, QString()));
        QVERIFY(page.addProductToCart(salt, nullptr, QString()));
        page.resize(1366, 768);
        page.show();
        page.activateWindow();
        QTRY_VERIFY(page.isActiveWindow());
        QTableView* cart = f.a().cartTable();
        QTRY_VERIFY(QGuiApplication::focusWindow() == page.windowHandle());
        QTest::keyClick(page.windowHandle(), Qt::Key_F3);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cart));
        QCOMPARE(cart->currentIndex().row(), 1);
        QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("pos-cart-keyboard-focus-1366x768.png")));
        QTest::keyClick(cart, Qt::Key_Plus, Qt::NoModifier);
        QTRY_COMPARE(f.cart(), (QStringList{"Tea x1", "Salt x2"}));
        QTest::keyClick(cart, Qt::Key_Up);
        QTest::keyClick(cart, Qt::Key_Plus, Qt::NoModifier);
        QTRY_COMPARE(f.cart(), (QStringList{"Tea x2", "Salt x2"}));
        QTest::keyClick(cart, Qt::Key_Minus, Qt::NoModifier);
        QTRY_COMPARE(f.cart(), (QStringList{"Tea x1", "Salt x2"}));
        {
            const TenderWatch calculator =
                TenderWatch::on<QtyBudgetCalculatorDialog>([](QtyBudgetCalculatorDialog* d, TenderSeen&) {
                    auto* quantity = d->findChild<QDoubleSpinBox*>("CalculatorQuantity");
                    quantity->setFocus();
                    QTest::keyClick(quantity, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(quantity, "4");
                    QTest::keyClick(quantity, Qt::Key_Return);
                });
            QTest::keyClick(cart, Qt::Key_Return);
            QVERIFY(calculator.shown());
        }
        QCOMPARE(f.cart(), (QStringList{"Tea x4", "Salt x2"}));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cart));
        QTest::keyClick(cart, Qt::Key_Down);
        QTest::keyClick(cart, Qt::Key_Delete);
        QCOMPARE(f.cart(), QStringList{"Tea x4"});
        QCOMPARE(cart->currentIndex().row(), 0);

        // "SH-10+5-2" at a scanner's pace: each - and + is followed at once by the next key.
        for (const char c : QByteArray("SH-10+5-2"))
            QTest::keyClick(cart, c);
        QTest::qWait(300); // longer than a + or - waits for a following key
        QCOMPARE(f.cart(), QStringList{"Tea x4"});
    }

    void countUnderTheTitle_data()
    {
        QTest::addColumn<QList<double>>("quantities");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("text");
        QTest::newRow("one item") << QList<double>{1} << "" << "1 item  \u00B7  Auto-saved";
        QTest::newRow("units summed") << QList<double>{2, 1.5} << "" << "4 items  \u00B7  Auto-saved";
        QTest::newRow("a loaded tab") << QList<double>{3} << "Table 4" << "Table 4  \u00B7  3 items";
    }
    void countUnderTheTitle()
    {
        QFETCH(QList<double>, quantities);
        QFETCH(QString, tab);
        PosFixture f;
        QVERIFY(f.open());
        PosPage& page = f.page();
        for (int i = 0; i < quantities.size(); ++i) {
            const InventoryItem it = f.item(QStringLiteral("Item %1").arg(i), 10);
            page.reloadCatalog();
            QVERIFY(page.addProductToCart(it, nullptr, QString()));
            f.a().cartLines().back().qty = quantities[i];
        }
        f.a().loadedTabLabel() = tab;
        page.rebuildCartTable();
        QTEST(f.a().cartCountLabel()->text(), "text");
    }

    // A price label is charged its price exactly, whatever the quantity it works out to; the sale
    // stores that amount.
    void priceLabelChargesItsPrice_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("taxable");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("totals");
        QTest::newRow("450 at 300 with 16 %") << "2600456004501" << true << "1.293" << "KES 387.93|KES 62.07|KES 450.00";
        QTest::newRow("450 untaxed") << "2600456004501" << false << "1.500" << "KES 450.00|KES 0.00|KES 450.00";
        QTest::newRow("999 at 300 with 16 %") << "2900456009991" << true << "2.871" << "KES 861.21|KES 137.79|KES 999.00";
    }
    void priceLabelChargesItsPrice()
    {
        QFETCH(QString, label);
        QFETCH(bool, taxable);
        PosFixture f;
        QVERIFY(f.open());
        f.item("Cheese", 300, [&](InventoryItem& i) {
            i.sku = "00456";
            i.unit = "kg";
            i.is_taxable = taxable;
        });
        PosPage& page = f.page();
        QVERIFY(page.handleScannedCode(label));
        QTEST(f.a().cartText(0, 1), "qty");
        QTEST(shownTotals(f.a()), "totals");
        FinancialDocument sale;
        QVERIFY(commitAsShown(f, &sale));
        QCOMPARE(qRound64(sale.grand_total * 100), shownCents(f.a().totalDueLabel()->text()));
    }

    // A foreign price enters the cart at the stored rate and shows in the base currency; without a
    // rate the item is refused with the reason, never sold at its face value.
    void foreignPrices_data()
    {
        QTest::addColumn<QString>("rates");
        QTest::addColumn<QString>("how"); // "add", "scan" (a price label)
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("toasts");
        const QStringList refused{"No Exchange Rate",
                                  "Router is priced in USD and no exchange rate from USD to KES is stored, so it cannot "
                                  "be sold in KES. Update the exchange rates first."};
        QTest::newRow("direct rate") << "USD>KES=129.5" << "add" << QStringList{"Router x1"} << "KES 1,618.75"
                                     << QStringList();
        QTest::newRow("reverse rate") << "KES>USD=0.008" << "add" << QStringList{"Router x1"} << "KES 1,562.50"
                                      << QStringList();
        QTest::newRow("no rate") << "EUR>KES=140" << "add" << QStringList() << "KES 0.00" << refused;
        QTest::newRow("label at the converted price") << "USD>KES=100" << "scan" << QStringList{"Router x0.4"}
                                                      << "KES 500.00" << QStringList(); // the line says it
        QTest::newRow("label without a rate") << "" << "scan" << QStringList() << "KES 0.00" << refused;
    }
    void foreignPrices()
    {
        QFETCH(QString, rates);
        QFETCH(QString, how);
        PosFixture f;
        QVERIFY(f.open());
        for (const QString& pair : rates.split(u';', Qt::SkipEmptyParts)) {
            const QStringList sides = pair.split(u'=');
            const QStringList codes = sides.at(0).split(u'>');
            QVERIFY(f.store().upsertFxRate(FxRate{codes.at(0), codes.at(1), sides.at(1).toDouble(), QString()}));
        }
        const InventoryItem router = f.item("Router", 12.5, [](InventoryItem& i) {
            i.currency = "USD";
            i.is_taxable = false;
            i.sku = "00789";
        });
        PosPage& page = f.page();
        f.clearToasts();
        if (how == QLatin1String("add"))
            page.addProductToCart(router, nullptr, QString());
        else
            QVERIFY(page.handleScannedCode("2500789005004")); // a label of 500
        QTEST(f.cart(), "cart");
        QTEST(f.a().totalDueLabel()->text(), "total");
        QTEST(f.toasts(), "toasts");
        for (const PosCartItem& line : f.a().cartLines())
            QCOMPARE(line.item.currency, QStringLiteral("KES"));
    }
};

ZUVENIKA_TEST_MAIN(TstPosCart)
#include "tst_poscart.moc"
