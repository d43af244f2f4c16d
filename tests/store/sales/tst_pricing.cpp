// The checkout's pricing helpers: weighing-scale labels read and matched to a stock item, the
// quantity an amount buys, customer tier prices; and the sale commit charging what they price: a
// price label exactly its price, a tier customer on a variant the tier price of the variant's price.
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/sales/CartLine.h"
#include "store/customers/Customer.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/PosCartItem.h"
#include "store/outbox/SyncOutboxEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

// Follows a checkout price from its source to the stored sale. The table test calls the label
// decoder, the budget calculation and the tier price directly, and for labels also looks the item
// up in a store. The later tests go the whole way: a label is matched to an item and fills a cart
// line, a customer's tier may make a repriced copy of it, and the sale commit turns the lines into
// a document whose totals are compared with the price expected. A test that needs a store opens it
// itself, with the clock fixed, and cleanup releases it after each row.
Q_DECLARE_METATYPE(zuvenika::InventoryItem)
Q_DECLARE_METATYPE(zuvenika::Customer)

namespace {

const QDateTime kNow(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC);

// Selects which helper a row of the shared table is for. It is stored in the table as an int.
enum Op { Label, Budget, Tier };

// SKU and barcode are both set in every call, even to an empty text, so a row decides exactly
// which of the two can match a label.
InventoryItem labelled(const QString& sku, const QString& barcode, double price = 100, bool taxable = true)
{
    InventoryItem it = makeItem("t1", "item-1", "Sugar", 50, price);
    it.sku = sku;
    it.barcode = barcode;
    it.unit = "kg";
    it.tax_rate = 16;
    it.is_taxable = taxable;
    return it;
}

// A wholesale price of 0 means the item has none, and the minimum only matters together with a
// wholesale price.
InventoryItem priced(double retail, double wholesale = 0, double minimum = 0, double taxRate = 16)
{
    InventoryItem it = makeItem("t1", "item-1", "Sugar", 50, retail);
    it.wholesale_price = wholesale;
    it.wholesale_min_qty = minimum;
    it.tax_rate = taxRate;
    return it;
}

// A discount of 0 leaves the customer with the usual reduction of the named tier. Any real
// discount given here takes its place.
Customer tier(const QString& name, double discount = 0)
{
    Customer c;
    c.price_tier = name;
    c.tier_discount_percent = discount;
    return c;
}

// Puts validity, kind, value and item code into one text, so a row can state the whole decoded
// label in a single column. A refused label may still carry an item code, and the text then shows
// it.
QString describe(const DecodedScaleBarcode& label)
{
    if (!label.valid)
        return label.itemCode.isEmpty() ? QStringLiteral("invalid") : QStringLiteral("invalid, item ") + label.itemCode;
    if (label.priceEmbedded)
        return QStringLiteral("price %1, item %2").arg(label.price, 0, 'f', 2).arg(label.itemCode);
    return QStringLiteral("weight %1 kg, item %2").arg(label.weightKg, 0, 'f', 3).arg(label.itemCode);
}

// What the sale commit charges for a line: net plus tax, as the stored document totals it.
double chargedFor(const PosCartItem& line)
{
    return cartLineUnitPrice(line) * line.qty * (1 - line.discount_percent / 100)
        * (1 + (line.item.is_taxable ? line.item.tax_rate / 100 : 0));
}

qint64 cents(double amount)
{
    // llround takes halves away from zero. Comparing whole cents keeps the last binary digits of a
    // total out of the checks.
    return std::llround(amount * 100);
}

} // namespace

class TstPricing : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    void openStore()
    {
        // Opened by the tests that need it and not before every test, so budget and tier rows run
        // without a store.
        t = std::make_unique<StoreFixture>(kNow);
        QVERIFY(t->openAs("t1"));
    }
    void save(const InventoryItem& item) { QVERIFY(t->store().upsertInventoryItem(item, false)); }
    FinancialDocument sell(const std::vector<PosCartItem>& cart)
    {
        // Only the tenant and the payment method are filled in. The totals and line items that the
        // tests read afterwards are written into this document by the commit.
        FinancialDocument doc;
        doc.tenant_id = "t1";
        doc.payment_method = "Cash";
        QString error;
        // The lambda is there because QVERIFY2 returns without a value on failure, which this
        // function, returning a document, could not do itself.
        [&] { QVERIFY2(t->store().completePosSale(doc, cart, &error), qPrintable(error)); }();
        return doc;
    }

private slots:
    // Also runs after rows that opened no store, where resetting the empty pointer does nothing.
    void cleanup() { t.reset(); }

    // One table for the four helpers. Label rows: the text read, the item on file, the decoded label,
    // whether it matched and the line's quantity. Budget rows: amount, item price and tax, whether
    // tax is added, the quantity. Tier rows: item, customer, quantity bought, the flag, the price.
    void helpers_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("code");
        QTest::addColumn<InventoryItem>("item");
        QTest::addColumn<Customer>("customer");
        // Holds the money to spend in a budget row and the quantity bought in a tier row. Label
        // rows leave it at 0.
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("addTax");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        const Customer none;
        const QString w1250 = "weight 1.250 kg, item 00123";
        const auto label = [&](const char* name, const QString& code, const InventoryItem& item, const QString& decoded,
                               bool matched, double qty) {
            QTest::newRow(name) << int(Label) << code << item << none << 0.0 << false << decoded << matched << qty;
        };
        // The digits read as 21, 00123, 01250 and 7: prefix, item code, value and check digit.
        // With this prefix the value is in grams, so 01250 is 1.250 kg.
        label("weight label, SKU is the code", "2100123012507", labelled("00123", ""), w1250, true, 1.25);
        // The last digit differs from the row above and the label is still accepted.
        label("check digit not verified", "2100123012501", labelled("00123", ""), w1250, true, 1.25);
        label("12 digits, no check digit", "210012301250", labelled("00123", ""), w1250, true, 1.25);
        // The short code is the item code without its leading zeros, so 00123 also finds SKU 123.
        label("SKU is the short code", "2100123012507", labelled("123", ""), w1250, true, 1.25);
        label("SKU ends in -code", "2100123012507", labelled("SUG-00123", ""), w1250, true, 1.25);
        label("SKU ends in -short code", "2100123012507", labelled("SUG-123", ""), w1250, true, 1.25);
        label("barcode is the code", "2100123012507", labelled("", "00123"), w1250, true, 1.25);
        label("barcode is the short code", "2100123012507", labelled("", "123"), w1250, true, 1.25);
        label("blanks around label and SKU", " 2100123012507\t", labelled(" 123 ", ""), w1250, true, 1.25);
        // Containing the code is not enough: 1234 merely starts with 123, and X123 ends in it but
        // has no hyphen before it.
        label("SKU only containing the code", "2100123012507", labelled("1234", "X123"), w1250, false, 0.0);
        // An ending of hyphen and code counts for the SKU only. A barcode has to equal the full or
        // the short code.
        label("barcode ending in -code", "2100123012507", labelled("", "SUG-123"), w1250, false, 0.0);
        label("prefix 24 is a weight", "2400123000507", labelled("00123", ""), "weight 0.050 kg, item 00123", true,
              0.05);
        // With this prefix the value is a price, 00450 for 450.00 with tax. It buys 450 / (300 x
        // 1.16) = 1.2931, rounded to 1.293 kg.
        label("prefix 25 is a price", "2500456004501", labelled("00456", "", 300), "price 450.00, item 00456", true,
              1.293);
        label("price label, taxable item", "2600456004501", labelled("00456", "", 300), "price 450.00, item 00456",
              true, 1.293);
        // Without tax the same label buys more: 450 / 300 = 1.5 kg.
        label("price label, untaxed item", "2600456004501", labelled("00456", "", 300, false),
              "price 450.00, item 00456", true, 1.5);
        // The label itself is valid, but there is no price to divide by and so no quantity, and
        // the match fails.
        label("price label, item without price", "2600456004501", labelled("00456", "", 0), "price 450.00, item 00456",
              false, 0.0);
        // 1 / (10000 x 1.16) is about 0.00009 kg, which rounds to 0.000. A line with no quantity
        // is refused.
        label("price label buying under half a gram", "2600456000011", labelled("00456", "", 10000),
              "price 1.00, item 00456", false, 0.0);
        // Dropping the zeros from 00000 must leave one of them, or the short code would be an
        // empty text.
        label("item code 00000, short code 0", "2100000005003", labelled("0", ""), "weight 0.500 kg, item 00000", true,
              0.5);
        // Digits of other scripts are read by their value, so the label decodes as if typed
        // 2100123012507.
        label("other decimal digits", QString::fromUtf8("٢١٠٠١٢٣٠١٢٥٠٧"), labelled("123", ""), w1250, true, 1.25);
        // Prefixes 19 and 30 lie just outside the range of scale labels, so ordinary product
        // barcodes are not taken for them.
        label("prefix 19", "1900123012507", labelled("00123", ""), "invalid", false, 0.0);
        label("prefix 30", "3000123012507", labelled("00123", ""), "invalid", false, 0.0);
        label("11 digits", "21001230125", labelled("00123", ""), "invalid", false, 0.0);
        label("14 digits", "21001230125070", labelled("00123", ""), "invalid", false, 0.0);
        // The sixth character from the end of the item part is of no importance here: a single
        // letter O in place of a zero makes the whole text no label.
        label("a letter", "2100123O12507", labelled("00123", ""), "invalid", false, 0.0);
        // A label for nothing is invalid, yet its item code is still reported.
        label("value 00000", "2100123000007", labelled("00123", ""), "invalid, item 00123", false, 0.0);

        const auto budget = [&](const char* name, double amount, double price, double rate, bool addTax, double qty) {
            QTest::newRow(name) << int(Budget) << QString() << priced(price, 0, 0, rate) << none << amount << addTax
                                << QString() << true << qty;
        };
        // 200 / (150 x 1.16) = 1.1494, rounded to 1.149. Without the tax, as in the next row, 200
        // buys 1.333.
        budget("200 at 150 with 16 % added", 200, 150, 16, true, 1.149);
        budget("200 at 150 without tax", 200, 150, 16, false, 1.333);
        budget("a rate of 0 adds nothing", 200, 150, 0, true, 1.333);
        // Rounding the binary value as it stands would give 8.012, so the helper has to allow for
        // that tiny error to reach 8.013.
        budget("half a thousandth rounds up", 8.0125, 1, 0, false, 8.013); // 8012.4999... in binary
        budget("no amount", 0, 150, 16, true, 0.0);
        budget("a negative amount", -50, 150, 16, true, 0.0);
        // A price this close to zero counts as none. Dividing by it would give a quantity of more
        // than a million.
        budget("no price", 200, 0.0001, 16, true, 0.0);

        const auto tiered = [&](const char* name, const InventoryItem& item, const Customer& customer, double qty,
                                bool applied, double price) {
            QTest::newRow(name) << int(Tier) << QString() << item << customer << qty << false << QString() << applied
                                << price;
        };
        // A distributor gets the wholesale price from the first unit, without reaching the minimum
        // of 10.
        tiered("distributor below the minimum", priced(100, 80, 10), tier("distributor"), 5, true, 80);
        // At 12 units any customer pays 80, so the price is the same but the tier is not reported
        // as applied.
        tiered("distributor from the minimum", priced(100, 80, 10), tier("distributor"), 12, false, 80);
        // With no wholesale price to give, a distributor gets 10 % off retail, and trade in the
        // next row 5 %.
        tiered("distributor, no wholesale", priced(100), tier("distributor"), 1, true, 90);
        tiered("trade, no wholesale", priced(100), tier("trade"), 1, true, 95);
        tiered("trade takes the wholesale price", priced(100, 80, 10), tier("trade"), 1, true, 80);
        // A wholesale price of 120 above the retail 100 would make the tier dearer. It is ignored
        // and the 10 % applies.
        tiered("wholesale above retail is unusable", priced(100, 120, 10), tier("distributor"), 1, true, 90);
        tiered("vip", priced(100), tier("vip"), 1, true, 95);
        // The vip price would be 95, but 12 units already sell at 80. A tier never raises the
        // price of a line.
        tiered("vip where wholesale is lower", priced(100, 80, 10), tier("vip"), 12, false, 80);
        // The cap keeps a tenth of the price: 100 less 90 % is 10, where 95 % would leave 5.
        tiered("vip, discount 95 capped at 90", priced(100), tier("vip", 95), 1, true, 10);
        tiered("tier read trimmed, any case", priced(100), tier(" VIP "), 1, true, 95);
        // The customer's own 30 % is taken from the retail 100, not from the wholesale 80, which
        // would give 56. The result of 70 is below 80, so it applies.
        tiered("own discount on the retail price", priced(100, 80, 10), tier("distributor", 30), 12, true, 70);
        tiered("retail", priced(100), tier("retail"), 1, false, 100);
        tiered("retail with a discount", priced(100), tier("retail", 20), 1, true, 80);
        tiered("discount of 0.005 is none", priced(100), tier("retail", 0.005), 1, false, 100);
        tiered("blank tier", priced(100), tier("  "), 1, false, 100);
        tiered("unknown tier", priced(100), tier("gold"), 1, false, 100);
        // With a minimum of 1 the wholesale price is off, so the 5 % starts from 100 even though
        // five units are bought.
        tiered("minimum of 1 is no wholesale", priced(100, 80, 1), tier("vip"), 5, true, 95);
    }
    void helpers()
    {
        QFETCH(int, op);
        QFETCH(QString, code);
        QFETCH(InventoryItem, item);
        QFETCH(double, amount);
        QFETCH(bool, ok);
        QFETCH(double, value);
        if (op == Budget) {
            QFETCH(bool, addTax);
            QCOMPARE(VaultCore::computeQtyForTargetBudget(amount, item.unit_price, item.tax_rate, addTax), value);
            return;
        }
        if (op == Tier) {
            QFETCH(Customer, customer);
            // Starts as the opposite of the expected flag, so the check fails if the helper does
            // not write it in both cases.
            bool applied = !ok;
            QCOMPARE(VaultCore::computeCustomerTierUnitPrice(item, amount, customer, &applied), value);
            QCOMPARE(applied, ok);
            QCOMPARE(VaultCore::computeCustomerTierUnitPrice(item, amount, customer, nullptr), value);
            return;
        }
        const DecodedScaleBarcode decoded = VaultCore::decodeScaleBarcode(code);
        QTEST(describe(decoded), "decoded");
        // A label carries a weight or a price, never both.
        QVERIFY(decoded.weightKg == 0 || decoded.price == 0);

        openStore();
        save(item);
        PosCartItem line;
        // The line starts with leftovers from an earlier use. A match must replace all of them, or
        // a reused line would bring an old discount, variant or serial into the sale.
        line.qty = 7;
        line.discount_percent = 5;
        line.variant_id = "stale";
        line.serial_numbers = {"SN-1"};
        QCOMPARE(t->store().matchScaleBarcodeToCartItem("t1", code, &line), ok);
        // Passing no line asks only whether the label matches, and the answer must be the same.
        QCOMPARE(t->store().matchScaleBarcodeToCartItem("t1", code, nullptr), ok);
        if (!ok)
            return;
        QCOMPARE(line.item.id, item.id);
        QCOMPARE(line.item.name, item.name);
        QCOMPARE(line.item.unit, item.unit);
        QCOMPARE(line.qty, value);
        QCOMPARE(line.discount_percent, 0.0);
        QVERIFY(line.variant_id.isEmpty());
        QVERIFY(line.variant_name.isEmpty());
        QVERIFY(line.serial_numbers.isEmpty());
        // A price label keeps its price on the line; a weight label is priced by the item.
        QCOMPARE(line.label_price, decoded.priceEmbedded ? decoded.price : 0.0);
        // The label's quantity is recorded for price labels only. It is what later shows whether
        // the line's quantity was changed.
        QCOMPARE(line.label_qty, decoded.priceEmbedded ? value : 0.0);
    }

    void scaleLabelTakesTheFirstItemByName()
    {
        openStore();
        InventoryItem late = makeItem("t1", "late", "Zucchini", 5, 40);
        late.sku = "00123"; // meets the first test, but comes last by name
        InventoryItem first = makeItem("t1", "first", "Beans", 5, 40);
        first.barcode = "123";
        InventoryItem inactive = makeItem("t1", "inactive", "Apples", 5, 40);
        inactive.sku = "00123";
        inactive.is_active = false;
        InventoryItem elsewhere = makeItem("t2", "elsewhere", "Almonds", 5, 40);
        elsewhere.sku = "00123";
        // All but Beans carry the full code as SKU, yet Beans must win: Apples is inactive,
        // Almonds belongs to another tenant and Zucchini comes later by name. How closely the code
        // fits does not decide.
        for (const InventoryItem& it : {late, first, inactive, elsewhere})
            save(it);

        PosCartItem line;
        QVERIFY(t->store().matchScaleBarcodeToCartItem("", "2100123012507", &line)); // the current tenant
        QCOMPARE(line.item.id, QStringLiteral("first"));
        QVERIFY(t->store().matchScaleBarcodeToCartItem("t2", "2100123012507", &line));
        QCOMPARE(line.item.id, QStringLiteral("elsewhere"));
        QVERIFY(!t->store().matchScaleBarcodeToCartItem("t3", "2100123012507", &line));

        // The first matching item ends the search, even when its price cannot serve a price label.
        InventoryItem unpriced = makeItem("t1", "unpriced", "Aubergine", 5, 0);
        unpriced.sku = "SUG-123";
        // Aubergine now comes before Beans. The price label stops at it and fails, although Beans
        // at 40 could have served it, while the weight label needs no price and matches.
        save(unpriced);
        QVERIFY(!t->store().matchScaleBarcodeToCartItem("t1", "2600123004501", &line));
        QVERIFY(t->store().matchScaleBarcodeToCartItem("t1", "2100123012507", &line));
        QCOMPARE(line.item.id, QStringLiteral("unpriced"));
    }

    // A price label costs exactly its price on the stored sale, whatever the division leaves over;
    // the stock goes down by the quantity the label stands for.
    void priceLabelIsChargedItsPrice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("itemPrice");
        QTest::addColumn<bool>("taxable");
        QTest::addColumn<double>("labelPrice");
        QTest::addColumn<double>("qty");
        QTest::newRow("450 at 300 with 16 %") << "2600456004501" << 300.0 << true << 450.0 << 1.293;
        QTest::newRow("450 at 300 untaxed") << "2600456004501" << 300.0 << false << 450.0 << 1.5;
        // 999 / (137 x 1.16) = 6.2862, cut to 6.286 kg. Priced by the item that weight would cost
        // 998.97, three cents short of the label.
        QTest::newRow("999 at 137 with 16 %") << "2900456009991" << 137.0 << true << 999.0 << 6.286;
        QTest::newRow("1 at 0.33 with 16 %") << "2500456000011" << 0.33 << true << 1.0 << 2.612;
    }
    void priceLabelIsChargedItsPrice()
    {
        QFETCH(QString, code);
        QFETCH(double, itemPrice);
        QFETCH(bool, taxable);
        QFETCH(double, labelPrice);
        QFETCH(double, qty);
        openStore();
        InventoryItem item = labelled("00456", "", itemPrice, taxable);
        // Enough for the largest quantity in the table, 6.286, so the stock left can be checked in
        // every row.
        item.stock_qty = 10;
        save(item);
        PosCartItem line;
        QVERIFY(t->store().matchScaleBarcodeToCartItem("t1", code, &line));
        QCOMPARE(line.qty, qty);
        QVERIFY(cartLineLabelPriced(line));
        // A customer tier does not reprice a label.
        QCOMPARE(cartLineUnitPrice(cartLineForCustomer(line, tier("vip", 50), nullptr)), cartLineUnitPrice(line));
        QVERIFY(std::fabs(chargedFor(line) - labelPrice) < 1e-9);

        const FinancialDocument sale = sell({line});
        QCOMPARE(cents(sale.grand_total), cents(labelPrice));
        QVERIFY(std::fabs(sale.grand_total - labelPrice) < 1e-9);
        // Net and tax are stored apart, and together they must still give the label's price to the
        // cent.
        QCOMPARE(cents(sale.subtotal + sale.tax_total), cents(labelPrice));
        QCOMPARE(sale.line_items.size(), 1);
        QCOMPARE(sale.line_items.first().quantity, qty);
        InventoryItem after;
        QVERIFY(t->store().findInventoryItem("t1", item.id, &after));
        // For the first row 10 - 1.293 leaves 8.707. The stock follows the weight, not the money.
        QVERIFY(std::fabs(after.stock_qty - (10 - qty)) < 1e-9);
    }

    // Two price labels of one item on one line cost the two prices; a weight label of the same item
    // starts a line of its own, priced by the item.
    void mergedLabelsKeepTheirPrices()
    {
        openStore();
        InventoryItem item = labelled("00456", "", 300);
        save(item);
        PosCartItem first, second, weighed;
        // The three labels stand for 450 and 120 in money and 0.755 kg in weight. At 348 a
        // kilogram with tax, the first two come to 1.293 and 0.345 kg.
        QVERIFY(t->store().matchScaleBarcodeToCartItem("t1", "2600456004501", &first));
        QVERIFY(t->store().matchScaleBarcodeToCartItem("t1", "2600456001209", &second));
        QVERIFY(t->store().matchScaleBarcodeToCartItem("t1", "2100456007550", &weighed));
        QVERIFY(cartLineTakesScaleLine(first, second));
        QVERIFY(!cartLineTakesScaleLine(first, weighed));
        mergeScaleLineInto(first, second);
        QCOMPARE(first.qty, 1.638);
        // The total is 570 + 262.74 = 832.74. Charging the merged 1.638 kg by the item would give
        // 570.02 for the labels.
        const FinancialDocument sale = sell({first, weighed});
        // 450 + 120 for the labels, 0.755 kg at 300 plus 16 % for the weighed line.
        QCOMPARE(cents(sale.grand_total), cents(570 + 0.755 * 300 * 1.16));
    }

    // A tier price starts from the price the line is sold at: a vip customer on a variant priced
    // above its item pays 5 % off the variant's price, not off the item's; the stored sale holds
    // the price the screen shows.
    void tierStartsFromTheLinePrice_data()
    {
        QTest::addColumn<double>("variantPrice");
        QTest::addColumn<double>("variantWholesale");
        QTest::addColumn<double>("variantMin");
        QTest::addColumn<QString>("tierName");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<bool>("applied");
        // The item: 100 retail, 90 wholesale from 20.
        QTest::newRow("vip on a dearer variant") << 150.0 << 0.0 << 0.0 << "vip" << 1.0 << 142.5 << true;
        // 70 x 0.95 = 66.5, again taken from the variant's price and not from the item's 100.
        QTest::newRow("vip on a cheaper variant") << 70.0 << 0.0 << 0.0 << "vip" << 2.0 << 66.5 << true;
        // The variant's own wholesale price of 120 is used although two units are below its
        // minimum of 10. It comes before the item's 90.
        QTest::newRow("distributor, variant wholesale")
            << 150.0 << 120.0 << 10.0 << "distributor" << 2.0 << 120.0 << true;
        // The variant has no wholesale price, so the item's 90 serves, also below its minimum of
        // 20.
        QTest::newRow("distributor, item wholesale") << 150.0 << 0.0 << 0.0 << "distributor" << 2.0 << 90.0 << true;
        // The item's wholesale price of 90 is above what this variant costs and is of no use, so
        // trade gets 5 % off 80, which is 76.
        QTest::newRow("trade, variant without wholesale") << 80.0 << 0.0 << 0.0 << "trade" << 1.0 << 76.0 << true;
        // A variant without a price sells at the item's 100, and the tier starts from there.
        QTest::newRow("variant without a price") << 0.0 << 0.0 << 0.0 << "vip" << 1.0 << 95.0 << true;
        QTest::newRow("retail keeps the variant price") << 150.0 << 0.0 << 0.0 << "retail" << 1.0 << 150.0 << false;
    }
    void tierStartsFromTheLinePrice()
    {
        QFETCH(double, variantPrice);
        QFETCH(double, variantWholesale);
        QFETCH(double, variantMin);
        QFETCH(QString, tierName);
        QFETCH(double, qty);
        QFETCH(double, unitPrice);
        QFETCH(bool, applied);
        openStore();
        InventoryItem item = priced(100, 90, 20);
        item.stock_qty = 50;
        ProductVariant large;
        large.id = "v-large";
        large.name = "Large";
        large.unit_price = variantPrice;
        large.wholesale_price = variantWholesale;
        large.wholesale_min_qty = variantMin;
        // The variant has its own stock figure beside the item's, and both cover the quantities
        // sold here.
        large.stock_qty = 50;
        item.variants = {large};
        save(item);

        PosCartItem line;
        line.item = item;
        line.qty = qty;
        line.variant_id = large.id;
        line.variant_name = large.name;
        bool tierApplied = !applied;
        // The result is a copy that holds the tier price apart from the item's prices. That copy,
        // not the original line, is what goes into the sale.
        const PosCartItem sold = cartLineForCustomer(line, tier(tierName), &tierApplied);
        QCOMPARE(cartLineUnitPrice(sold), unitPrice);
        QCOMPARE(tierApplied, applied);
        QCOMPARE(sold.variant_id, line.variant_id);
        QCOMPARE(sold.qty, qty);

        const FinancialDocument sale = sell({sold});
        // The commit must store the price the line shows. Working it out again from the item would
        // lose the tier.
        QCOMPARE(sale.line_items.first().unit_price, unitPrice);
        QCOMPARE(sale.line_items.first().variant_id, large.id);
        QCOMPARE(cents(sale.grand_total), cents(chargedFor(sold)));
        // The item itself keeps its prices: the synced item is not repriced for everyone.
        bool itemQueued = false;
        // Looks through the queued changes for the item and checks the prices in each. If the tier
        // price had been written into the item, it would go out here and become the price for
        // every customer.
        for (const SyncOutboxEntry& e : t->store().getOutboxEntries("t1", true)) {
            if (e.entity_type != QLatin1String("inventory_item"))
                continue;
            const QJsonObject payload = QJsonDocument::fromJson(e.payload.toUtf8()).object();
            QCOMPARE(payload.value("unit_price").toDouble(), 100.0);
            QCOMPARE(payload.value("wholesale_price").toDouble(), 90.0);
            QCOMPARE(payload.value("variants").toArray().first().toObject().value("unit_price").toDouble(),
                     variantPrice);
            itemQueued = true;
        }
        // Without this the loop would also pass when no change of the item was queued and no price
        // had been checked.
        QVERIFY(itemQueued);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPricing)
#include "tst_pricing.moc"
