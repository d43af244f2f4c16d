// Price, display name and document description of a cart line; label-priced lines, tier copies
// and the merge of scale-label lines.
#include "TestRegistry.h"
#include "core/Clock.h"
#include "store/sales/CartLine.h"
#include "store/customers/Customer.h"
#include "store/sales/PosCartItem.h"

#include <QTest>

#include <cmath>

using namespace zuvenika;

// Checks what a cart line costs and how it reads, by calling the pricing, totals, merge and naming
// functions directly on lines built in memory, so no store is opened. Each table function fills
// the rows for the slot named after it, and Qt Test runs that slot once for every row. The two
// small builders at the top make a weighed line and a label-priced one, and one shared formula
// turns a line into the unrounded amount a customer pays. The metatype declaration lets whole cart
// lines stand as values in the merge table.
Q_DECLARE_METATYPE(zuvenika::PosCartItem)

namespace {

// 300 a kilogram, 16 % tax.
PosCartItem sugarLine(double qty, const QString& id = "sugar")
{
    // is_taxable is left at its default. The expected amounts of 348 a kilogram, which is 300 x
    // 1.16, depend on that default being true.
    PosCartItem line;
    line.item.id = id;
    line.item.unit_price = 300;
    line.item.tax_rate = 16;
    line.qty = qty;
    return line;
}

PosCartItem labelLine(double qty, double labelPrice)
{
    // label_qty is set to the same quantity as the line, which is what makes the line count as
    // label-priced. A test that changes qty afterwards gets a line priced by its item again.
    PosCartItem line = sugarLine(qty);
    line.label_price = labelPrice;
    line.label_qty = qty;
    return line;
}

double charged(const PosCartItem& line)
{
    // The unit price is net, so discount and tax are applied here, with nothing rounded. For a
    // label of 450 on 1.293 kg the unit price works out near 300.024, and 300.024 x 1.293 x 1.16
    // comes back to 450.
    return cartLineUnitPrice(line) * line.qty * (1 - line.discount_percent / 100)
        * (1 + (line.item.is_taxable ? line.item.tax_rate / 100 : 0));
}

} // namespace

class TstCartLine : public QObject
{
    Q_OBJECT

private slots:
    void unitPrice_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("variantId");
        QTest::addColumn<double>("variantPrice");
        QTest::addColumn<double>("variantWholesale");
        QTest::addColumn<double>("variantMin");
        QTest::addColumn<double>("expected");
        // Item: 100 retail, 80 wholesale from 10.
        QTest::newRow("item retail") << 9.0 << "" << 0.0 << 0.0 << 0.0 << 100.0;
        // The quantity is 0.0000005 short of 10 and still earns the wholesale price, so the
        // minimum is compared with a small tolerance and a tiny binary error does not cost the
        // customer the lower price.
        QTest::newRow("item wholesale at the minimum") << 9.9999995 << "" << 0.0 << 0.0 << 0.0 << 80.0;
        QTest::newRow("variant retail") << 1.0 << "v" << 120.0 << 0.0 << 0.0 << 120.0;
        // At 5 units the variant reaches its own minimum and its wholesale price of 90 replaces
        // its 120. The item's minimum of 10 is not reached and plays no part.
        QTest::newRow("variant wholesale") << 5.0 << "v" << 120.0 << 90.0 << 5.0 << 90.0;
        QTest::newRow("variant below its minimum") << 4.0 << "v" << 120.0 << 90.0 << 5.0 << 120.0;
        // The item's wholesale price also reaches its variants: 10 units meet the item's minimum,
        // and 80 is lower than the variant's 120.
        QTest::newRow("item wholesale under a dearer variant") << 10.0 << "v" << 120.0 << 0.0 << 0.0 << 80.0;
        // The lower price wins. The item's wholesale price of 80 would raise the price of a
        // variant sold at 70, so it is not used.
        QTest::newRow("item wholesale above a cheap variant") << 10.0 << "v" << 70.0 << 0.0 << 0.0 << 70.0;
        QTest::newRow("variant without a price") << 1.0 << "v" << 0.0 << 0.0 << 0.0 << 100.0;
        // The line names variant w while the item only has v. An id that is not found falls back
        // to the item's retail price, not to the variant's 120.
        QTest::newRow("unknown variant id") << 1.0 << "w" << 120.0 << 0.0 << 0.0 << 100.0;
        // A wholesale minimum of 1 switches the wholesale price off. Otherwise the very first unit
        // would sell at 90 and the retail price of 120 would never apply.
        QTest::newRow("variant minimum of one is off") << 3.0 << "v" << 120.0 << 90.0 << 1.0 << 120.0;
        // Never sold at 0: a variant with a wholesale price but no price of its own sells at the item's
        // price below its minimum.
        QTest::newRow("variant wholesale only, below its minimum") << 4.0 << "v" << 0.0 << 90.0 << 5.0 << 100.0;
        QTest::newRow("variant wholesale only, at its minimum") << 5.0 << "v" << 0.0 << 90.0 << 5.0 << 90.0;
    }
    void unitPrice()
    {
        QFETCH(double, qty);
        QFETCH(QString, variantId);
        PosCartItem line;
        line.item.unit_price = 100;
        line.item.wholesale_price = 80;
        line.item.wholesale_min_qty = 10;
        ProductVariant v;
        v.id = "v";
        v.name = "Big";
        QFETCH(double, variantPrice);
        QFETCH(double, variantWholesale);
        QFETCH(double, variantMin);
        v.unit_price = variantPrice;
        v.wholesale_price = variantWholesale;
        v.wholesale_min_qty = variantMin;
        // The item carries variant v in every row. Rows with an empty variant id show that a
        // variant which is merely present does not change the price.
        line.item.variants = {v};
        line.qty = qty;
        line.variant_id = variantId;
        QTEST(cartLineUnitPrice(line), "expected");
    }

    // A label line costs its label's amount, tax and line discount included, while it keeps the
    // label's quantity; changed by hand, it is priced by the item again.
    void labelPrice_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("labelPrice");
        QTest::addColumn<double>("labelQty");
        QTest::addColumn<bool>("taxable");
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("byLabel");
        QTest::addColumn<double>("amount");
        QTest::newRow("label line") << 1.293 << 450.0 << 1.293 << true << 0.0 << true << 450.0;
        QTest::newRow("untaxed") << 1.5 << 450.0 << 1.5 << false << 0.0 << true << 450.0;
        // The line is 0.0004 kg away from its label, under the half gram allowed, so it still
        // costs the full 450.
        QTest::newRow("within half a gram of the label") << 1.2934 << 450.0 << 1.293 << true << 0.0 << true << 450.0;
        // A line discount works on the label's amount as on any other price: 450 less 10 % is 405.
        QTest::newRow("line discount") << 1.293 << 450.0 << 1.293 << true << 10.0 << true << 405.0;
        // One kilogram more than the label says breaks the tie to the label, and the whole
        // quantity is charged by the item: 2.293 x 300 x 1.16 = 797.964.
        QTest::newRow("quantity changed by hand")
            << 2.293 << 450.0 << 1.293 << true << 0.0 << false << 2.293 * 300 * 1.16;
        // The same weight without a label costs 449.964. The difference from 450 is what the label
        // price on a line makes up for.
        QTest::newRow("no label") << 1.293 << 0.0 << 0.0 << true << 0.0 << false << 1.293 * 300 * 1.16;
    }
    void labelPrice()
    {
        QFETCH(double, qty);
        QFETCH(double, labelPrice);
        QFETCH(double, labelQty);
        QFETCH(bool, taxable);
        QFETCH(double, discount);
        QFETCH(bool, byLabel);
        QFETCH(double, amount);
        PosCartItem line = sugarLine(qty);
        line.item.is_taxable = taxable;
        line.discount_percent = discount;
        line.label_price = labelPrice;
        line.label_qty = labelQty;
        QCOMPARE(cartLineLabelPriced(line), byLabel);
        // The unit price is found by dividing the label's amount by quantity and tax, and is
        // multiplied back here. That is not exact in binary, so the amounts may differ by up to
        // 1e-9.
        QVERIFY2(std::fabs(charged(line) - amount) < 1e-9, qPrintable(QString::number(charged(line), 'f', 12)));
    }

    // Each line's net, discount and tax in cents (halves away from zero, the tax worked out from
    // the net before rounding), and the totals as sums of those: the items' net + tax is the gross
    // total to the cent, promotion and points come off within what is left and take their share of
    // tax with them, and the charged Subtotal + Tax is the total to the cent.
    void amountsInCents_data()
    {
        QTest::addColumn<QList<double>>("line"); // price, quantity, tax rate, discount %, label price
        QTest::addColumn<int>("copies");
        QTest::addColumn<double>("promotion");
        QTest::addColumn<double>("loyalty");
        QTest::addColumn<QString>("totals"); // items' net|tax charged|line discounts|promotion|loyalty|grand total
        // 0.1 x 3 is 0.30 and its tax 0.048, which rounds to 0.05.
        QTest::newRow("0.1 x 3 at 16 %") << QList<double>{0.1, 3, 16, 0, 0} << 1 << 0.0 << 0.0
                                         << "0.30|0.05|0.00|0.00|0.00|0.35";
        // One line of three pieces: 99.999 rounds to 100.00, and the tax of 15.99984, taken from
        // the unrounded net, to 16.00.
        QTest::newRow("33.333 x 3 at 16 %") << QList<double>{33.333, 3, 16, 0, 0} << 1 << 0.0 << 0.0
                                            << "100.00|16.00|0.00|0.00|0.00|116.00";
        // The same goods on three lines come to one cent less in net and tax each, because every
        // line is rounded before the sum: 33.33 x 3 = 99.99 and 5.33 x 3 = 15.99.
        QTest::newRow("three lines of 33.333 at 16 %") << QList<double>{33.333, 1, 16, 0, 0} << 3 << 0.0 << 0.0
                                                       << "99.99|15.99|0.00|0.00|0.00|115.98";
        QTest::newRow("2 x 50 at 16 % less 10 %") << QList<double>{50, 2, 16, 10, 0} << 1 << 0.0 << 0.0
                                                  << "90.00|14.40|10.00|0.00|0.00|104.40";
        // The label's 450 includes tax. Its net part is 450 / 1.16 = 387.93 and its tax 62.07, and
        // the two rounded parts still add up to 450.00.
        QTest::newRow("price label of 450 at 16 %") << QList<double>{300, 1.293, 16, 0, 450} << 1 << 0.0 << 0.0
                                                    << "387.93|62.07|0.00|0.00|0.00|450.00";
        // The promotion of 130 is cut to the gross of 100. Nothing is left for the points, so they
        // count as 0.00 and the total does not go below zero.
        QTest::newRow("promotion above the gross, points on nothing")
            << QList<double>{50, 2, 0, 0, 0} << 1 << 130.0 << 20.0 << "100.00|0.00|0.00|100.00|0.00|0.00";
        // The order matters: the promotion takes its 30 first, and the 90 in points is then cut to
        // the remaining 70.
        QTest::newRow("points on what the promotion leaves")
            << QList<double>{50, 2, 0, 0, 0} << 1 << 30.0 << 90.0 << "100.00|0.00|0.00|30.00|70.00|0.00";
        // Both discounts are rounded to cents before they are taken off: 10.004 becomes 10.00 and
        // 5.005 becomes 5.01, so 84.99 remains.
        QTest::newRow("discounts in fractions of a cent") << QList<double>{50, 2, 0, 0, 0} << 1 << 10.004 << 5.005
                                                          << "100.00|0.00|0.00|10.00|5.01|84.99";
        // 955.00 + 16 % = 1,107.80 with 152.80 tax; 10 % off that is 110.78, leaving 997.02, of
        // which the tax is 152.80 x 0.9 = 137.52 and the net 859.50 (955.00 less its 10 %).
        QTest::newRow("10 % promotion at 16 %") << QList<double>{955, 1, 16, 0, 0} << 1 << 110.78 << 0.0
                                                << "955.00|137.52|0.00|110.78|0.00|997.02";
        // 116.00 less 11.60 in points: the tax keeps 16.00 x 104.40 / 116.00 = 14.40.
        QTest::newRow("points at 16 %") << QList<double>{50, 2, 16, 0, 0} << 1 << 0.0 << 11.60
                                        << "100.00|14.40|0.00|0.00|11.60|104.40";
        // Three lines of 33.33 + 5.33 tax = 115.98; 15.98 off leaves 100.00 and 15.99 x 100.00 /
        // 115.98 = 13.787 tax, 13.79.
        QTest::newRow("promotion in odd cents at 16 %") << QList<double>{33.333, 1, 16, 0, 0} << 3 << 15.98 << 0.0
                                                        << "99.99|13.79|0.00|15.98|0.00|100.00";
        // A corrupt draft's quantity: each amount is held at ten trillion, and the sums stay amounts.
        QTest::newRow("quantity beyond what a cart holds") << QList<double>{300, 1e300, 0, 0, 0} << 1 << 0.0 << 0.0
                                                           << "10000000000000.00|0.00|0.00|0.00|0.00|10000000000000.00";
        // The tax is held at ten trillion on its own, like the net, so each line gives ten
        // trillion of both. The total is 6e15 cents, still below 2^53, so a double holds it to the
        // cent.
        QTest::newRow("three such lines at 16 %") << QList<double>{300, 1e300, 16, 0, 0} << 3 << 0.0 << 0.0
                                                  << "30000000000000.00|30000000000000.00|0.00|0.00|0.00|60000000000000.00";
        // A price that is NaN counts as 0. Without that it would spread through every sum, since
        // any addition with NaN gives NaN.
        QTest::newRow("price that is no number") << QList<double>{qQNaN(), 2, 16, 0, 0} << 2 << 0.0 << 0.0
                                                 << "0.00|0.00|0.00|0.00|0.00|0.00";
        // An infinite amount times a remaining share of 0 is NaN in floating point. The line then
        // counts as nothing, and its discount is 0.00 too.
        QTest::newRow("endless quantity, all discounted") << QList<double>{50, qInf(), 16, 100, 0} << 1 << 0.0 << 0.0
                                                          << "0.00|0.00|0.00|0.00|0.00|0.00";
    }
    void amountsInCents()
    {
        QFETCH(QList<double>, line);
        QFETCH(int, copies);
        QFETCH(double, promotion);
        QFETCH(double, loyalty);
        PosCartItem l = sugarLine(line[1]);
        l.item.unit_price = line[0];
        l.item.tax_rate = line[2];
        l.discount_percent = line[3];
        // A label price of 0 in the row means no label, so both label fields keep their defaults.
        if (line[4] > 0) {
            l.label_price = line[4];
            l.label_qty = line[1];
        }
        const std::vector<PosCartItem> cart(size_t(copies), l);
        const CartTotals t = cartTotalsOf(cart, promotion, loyalty);
        const auto money = [](double v) { return QString::number(v, 'f', 2); };
        // The two taxes differ: itemsNet is taken before promotion and points, while tax is what
        // remains after them. In the row with the 10 % promotion that is 955.00 beside 137.52.
        QTEST(QStringList({money(t.itemsNet), money(t.tax), money(t.lineDiscounts), money(t.promotion),
                           money(t.loyalty), money(t.grandTotal)})
                  .join(u'|'),
              "totals");
        // The shown sums are the shown totals, to the cent.
        QCOMPARE(qRound64(t.itemsNet * 100) + qRound64(t.itemsTax * 100), qRound64(t.gross * 100));
        // Sums are compared as whole cents, which keeps binary noise in the doubles out of the
        // check. For the 10 % promotion, 859.50 + 137.52 must give 997.02.
        QCOMPARE(qRound64(t.subtotal * 100) + qRound64(t.tax * 100), qRound64(t.grandTotal * 100));
        QCOMPARE(qRound64(t.gross * 100) - qRound64(t.promotion * 100) - qRound64(t.loyalty * 100),
                 qRound64(t.grandTotal * 100));
        // The combined discount must equal its three rounded parts, so that a printed breakdown
        // adds up.
        QCOMPARE(qRound64(t.allDiscounts * 100),
                 qRound64(t.lineDiscounts * 100) + qRound64(t.promotion * 100) + qRound64(t.loyalty * 100));
    }

    // The tier copy carries its price beside the item, whose own prices stay as they are; it is not
    // tiered again, and a label line is not tiered at all.
    void forCustomerKeepsTheItem()
    {
        // No discount of its own is set on the customer, so the vip tier's 5 % applies: 300 x 0.95
        // = 285. Two units are below the wholesale minimum of 10.
        Customer vip;
        vip.price_tier = "vip";
        PosCartItem line = sugarLine(2);
        line.item.wholesale_price = 280;
        line.item.wholesale_min_qty = 10;
        bool applied = false;
        const PosCartItem sold = cartLineForCustomer(line, vip, &applied);
        QVERIFY(applied);
        QCOMPARE(cartLineUnitPrice(sold), 285.0);
        QCOMPARE(sold.item.unit_price, 300.0);
        QCOMPARE(sold.item.wholesale_price, 280.0);
        QCOMPARE(sold.item.wholesale_min_qty, 10.0);
        // The copy goes in again. A second reduction would give 285 x 0.95 = 270.75, so the price
        // must stay at 285 and the flag, true until now, must be set back to false.
        QCOMPARE(cartLineUnitPrice(cartLineForCustomer(sold, vip, &applied)), 285.0);
        QVERIFY(!applied);

        // From the minimum the wholesale price is the lower one and is kept without a tier.
        line.qty = 10;
        // At 10 units the line already sells at 280, less than the tier's 285, so the tier has
        // nothing to give.
        QCOMPARE(cartLineUnitPrice(cartLineForCustomer(line, vip, &applied)), 280.0);
        QVERIFY(!applied);

        const PosCartItem label = labelLine(1.293, 450);
        QCOMPARE(cartLineUnitPrice(cartLineForCustomer(label, vip, &applied)), cartLineUnitPrice(label));
        QVERIFY(!applied);
    }

    void scaleMerge_data()
    {
        QTest::addColumn<PosCartItem>("existing");
        QTest::addColumn<PosCartItem>("scanned");
        QTest::addColumn<bool>("takes");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("amount");
        PosCartItem withVariant = sugarLine(1);
        withVariant.variant_id = "v";
        PosCartItem withSerial = sugarLine(1);
        withSerial.serial_numbers = {"SN-1"};
        // The quantity no longer agrees with the label, so this line counts as a weighed one when
        // it comes to merging.
        PosCartItem changedLabel = labelLine(1.293, 450);
        changedLabel.qty = 2.293;
        QTest::newRow("two weights") << sugarLine(0.755) << sugarLine(1.25) << true << 2.005 << 2.005 * 348;
        // Label amounts are added up, not worked out again from the joint weight: 450 + 120 = 570,
        // where 1.638 x 348 would give 570.024.
        QTest::newRow("two price labels") << labelLine(1.293, 450) << labelLine(0.345, 120) << true << 1.638 << 570.0;
        // A line is priced either by labels or by its item, so a weight and a label cannot share
        // one. The next row checks the opposite direction.
        QTest::newRow("weight onto a label line") << labelLine(1.293, 450) << sugarLine(1.25) << false << 0.0 << 0.0;
        QTest::newRow("label onto a weight line") << sugarLine(1.25) << labelLine(1.293, 450) << false << 0.0 << 0.0;
        QTest::newRow("line with a variant") << withVariant << sugarLine(1.25) << false << 0.0 << 0.0;
        // A line with serial numbers stands for particular units, and a scanned weight has none to
        // add to it.
        QTest::newRow("line with serials") << withSerial << sugarLine(1.25) << false << 0.0 << 0.0;
        QTest::newRow("another item") << sugarLine(1, "salt") << sugarLine(1.25) << false << 0.0 << 0.0;
        // The label was already given up, so both parts are priced by the item: 2.293 + 1.25 =
        // 3.543 kg.
        QTest::newRow("label line changed by hand") << changedLabel << sugarLine(1.25) << true << 3.543 << 3.543 * 348;
    }
    void scaleMerge()
    {
        QFETCH(PosCartItem, existing);
        QFETCH(PosCartItem, scanned);
        QFETCH(bool, takes);
        QCOMPARE(cartLineTakesScaleLine(existing, scanned), takes);
        // Merging is only defined for lines that passed the check above, so a refused pair ends
        // here.
        if (!takes)
            return;
        mergeScaleLineInto(existing, scanned);
        QTEST(existing.qty, "qty");
        QFETCH(double, amount);
        QVERIFY2(std::fabs(charged(existing) - amount) < 1e-9, qPrintable(QString::number(charged(existing), 'f', 12)));
    }

    void names_data()
    {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("variantName");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<int>("warranty");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << "Soap"
                               << "" << QStringList{} << 0 << "Soap"
                               << "Soap";
        // The blanks around the variant's name are trimmed before it goes into the brackets.
        QTest::newRow("variant appended") << "Shirt"
                                          << " Large " << QStringList{} << 0 << "Shirt (Large)"
                                          << "Shirt (Large)";
        // The name already contains the variant, in whatever case, so it is not repeated.
        QTest::newRow("variant already in the name") << "Shirt LARGE"
                                                     << "large" << QStringList{} << 0 << "Shirt LARGE"
                                                     << "Shirt LARGE";
        QTest::newRow("serials and warranty")
            << "Phone"
            << "" << QStringList{"A1", "B2"} << 12 << "Phone"
            << QString::fromUtf8("Phone [SN/IMEI: A1, B2 • 12m Warranty exp 2027-03-15]");
    }
    void names()
    {
        // The description states the day the warranty ends, counted from today. With the clock
        // fixed at 15 March 2026, 12 months give 2027-03-15 on any day the test runs.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        PosCartItem line;
        QFETCH(QString, itemName);
        QFETCH(QString, variantName);
        QFETCH(QStringList, serials);
        QFETCH(int, warranty);
        line.item.name = itemName;
        line.item.warranty_months = warranty;
        line.variant_name = variantName;
        line.serial_numbers = serials;
        QTEST(cartLineDisplayName(line), "display");
        QTEST(cartLineDocumentDescription(line), "description");
        Clock::clearFixedNow();
    }
};

// The test class has Q_OBJECT and lives in this .cpp, so the moc output has to be included at the
// end, after the class is complete.
ZUVENIKA_TEST_GUILESS_MAIN(TstCartLine)
#include "tst_cartline.moc"
