// The checkout of the sale screen up to the commit: the sale metadata record, the stored totals
// against the shown ones, the cart fixed while a tender runs, points and vouchers, the credit
// rules, the side records that commit with the sale or stop it, and the page after a sale.
#include "ModalDriver.h"
#include "PosFixture.h"
#include "RawSqlite.h"
#include "ShotsOut.h"
#include "TenderDriver.h"
#include "TestRegistry.h"

#include "pages/pos/CartTableModel.h"
#include "store/counter/HospitalityTab.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/CustomerWalletLedgerEntry.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "ui/theme/Theme.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QTest>

#include <algorithm>

#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Metadata that is empty or does not parse comes back as an empty object, so contains() is simply
// false and value() undefined. That also means this helper cannot tell a missing record from "{}".
// Where that difference matters, compare the raw string, as saleMetadataRecord does.
QJsonObject metaOf(const FinancialDocument& d)
{
    return QJsonDocument::fromJson(d.metadata.toUtf8()).object();
}

// Cents of a shown amount ("KES 1,234.50" gives 123450).
qint64 checkoutShownCents(const QString& text)
{
    QString amount = text.section(u' ', -1);
    amount.remove(u',');
    return qRound64(amount.toDouble() * 100);
}

// The tenant's documents but wallet deposits (no sale), the last sold first (the clock is fixed, so
// by number).
QList<FinancialDocument> sales(PosFixture& f)
{
    // Each call reads the store again, so a test that wants the state before and after a step must
    // call it on both sides of that step.
    QList<FinancialDocument> all = f.store().getDocuments(PosFixture::kTenant, QString());
    all.removeIf([](const FinancialDocument& d) { return d.metadata.contains(QLatin1String("is_wallet_topup")); });
    // The numbers are compared as text, which gives the order of sale as long as the digits that
    // differ have the same width. Callers rely on this: first() is taken as the sale just made,
    // for example the second one in pointsAndVouchers.
    std::sort(all.begin(), all.end(),
              [](const FinancialDocument& a, const FinancialDocument& b) { return a.doc_number > b.doc_number; });
    return all;
}

// Looks the item up again by its id, because the copy a test holds keeps the quantity it was
// created with. An item the store does not find gives -1, which no expected stock in these tests
// equals. An item starts at 50 here, so a sale of one unit is checked as 49.
double stockOf(PosFixture& f, const InventoryItem& item)
{
    InventoryItem now;
    return f.store().findInventoryItem(PosFixture::kTenant, item.id, &now) ? now.stock_qty : -1;
}

// The debt goes in as the opening debt, which is what the credit check later reports as owed. The
// returned copy carries the new id, so a test can change a field and upsert it again as the same
// customer, as shownTotalsAreStored does with the price tier. The phone and email are the same for
// every customer made here, so two of them in one store could not be told apart by phone.
Customer savedCustomer(PosFixture& f, const QString& name, double limit, double debt, int points = 0)
{
    Customer c;
    c.id = VaultCore::newUuid();
    c.tenant_id = PosFixture::kTenant;
    c.name = name;
    c.phone = QStringLiteral("0733111222");
    c.email = QStringLiteral("wanjiku@example.co.ke");
    c.credit_limit = limit;
    c.opening_debt = debt;
    c.loyalty_points = points;
    f.store().upsertCustomer(c, false);
    return c;
}

// The customer as the match of the customer fields would leave it.
void linkCustomer(PosFixture& f, const Customer& c)
{
    // The name goes in first, so whatever the page has hooked to the edit's change signal has run
    // before the match is written by hand. The rebuild comes last, because the totals have to be
    // worked out again with this customer's tier and points.
    f.a().customerNameEdit()->setText(c.name);
    f.a().matchedCustomer() = c;
    f.a().customerMatched() = true;
    f.page().rebuildCartTable();
}

// Joins all toasts recorded since the last clearToasts(), not just the newest. A check that some
// text is absent therefore covers every toast of the step, and clearToasts() has to come right
// before the step under test, or older messages would count too.
QString lastToast(PosFixture& f)
{
    return f.toasts().join(u'|');
}

// A rule stored through the store's own operation: a code type takes codeOrTitle as its code, an
// automatic type as its title. A happy hour runs all day.
void seedRule(PosFixture& f, const QString& type, const QString& codeOrTitle, double value)
{
    // A voucher's value is also its opening balance: seeding 500 makes pointsAndVouchers read a
    // remaining balance of 500 although no balance is set here. The QVERIFY at the end leaves only
    // this helper when it fails; the test is marked as failed but its own body goes on.
    PromoVoucherRule rule;
    rule.rule_type = type;
    const bool automatic = type == QLatin1String("happy_hour") || type == QLatin1String("bogo");
    (automatic ? rule.title : rule.code) = codeOrTitle;
    rule.value = value;
    rule.start_hour = 0;
    rule.end_hour = 23;
    QVERIFY(f.store().upsertPromoVoucherRule("", rule));
}

// Every later write of the settings rows whose key starts with the prefix fails.
void failKeyWrites(PosFixture& f, const QString& prefix)
{
    // The triggers become part of the database file's schema, so they also act on the store's own
    // connection once this one is gone. Call it after the setup has made its own writes to those
    // rows, since these would be refused as well.
    zuvenika::test::RawSqlite raw(f.dbPath());
    // Both events are needed, as a save may insert the row or update it. In the pattern '%2%' the
    // first part is replaced by the prefix and the last percent sign stays as the LIKE wildcard.
    // LIKE also reads each underscore in the prefix as any one character. The trigger names are
    // fixed, so a second call on the same database fails at CREATE TRIGGER.
    for (const char* when : {"INSERT", "UPDATE"})
        QVERIFY2(raw.exec(QStringLiteral("CREATE TRIGGER fault_%1 BEFORE %1 ON secure_kv WHEN NEW.k LIKE '%2%' "
                                         "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                              .arg(QLatin1String(when), prefix)),
                 qPrintable(raw.lastError()));
}

} // namespace

// Qt Test runs each private slot as a test, once for each row its _data slot adds. Each run opens
// a PosFixture of its own, so no sale, rule or customer carries over from row to row. Watchers for
// modal dialogs must be armed before completeCheckout, because that call does not return until the
// dialog has been answered.
class TstPosCheckout : public QObject
{
    Q_OBJECT

private slots:
    // Every key the checkout writes, by the tender and the page state that brings it, with the keys
    // the store adds; compared whole, so a key too many fails as well.
    void saleMetadataRecord_data()
    {
        // The setup column picks what is prepared in the test body. The ids are created at run
        // time, so the expected text holds "@c", "@tab" and "@rep" where the customer, the table's
        // name and the sales rep go.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("expected"); // compact JSON, "{}" for no metadata at all
        QTest::newRow("walk-in card sale") << "" << "Card" << "{}";
        // The cart is one item of 400 plus 16 % tax, 464 in all, so 480 in notes gives 16 back.
        QTest::newRow("cash with a quick note") << "" << "Cash" << R"({"cash_tendered":480,"change_due":16})";
        // The test types "0712 345 678" and "qhx7-y2k 9lm". The record must hold the phone in
        // international form with the shop's country prefix, and the code in capitals without its
        // dash and space.
        QTest::newRow("manual M-Pesa, code with spaces and dashes")
            << "manual" << "M-Pesa Manual"
            << R"({"mpesa_mode":"manual","mpesa_phone":"254712345678","payment_reference":"QHX7Y2K9LM",)"
               R"("payment_verified":false})";
        // The same typed phone number must come out with 255 instead of 254, because the prefix
        // follows the country code of the tenant's settings.
        QTest::newRow("manual M-Pesa in Tanzania")
            << "manual tz" << "M-Pesa Manual"
            << R"({"mpesa_mode":"manual","mpesa_phone":"255712345678","payment_reference":"QHX7Y2K9LM",)"
               R"("payment_verified":false})";
        // The promotions are 4 % of 400, which is 16, plus the voucher's 50, together 66. The 40
        // points are worth 1 each, so they take off 40. The balance is what the customer has after
        // the sale: 40 held, 40 redeemed and 3 earned leave 3.
        QTest::newRow("customer, points, promotions, voucher, sales rep and table")
            << "everything" << "Card"
            << R"({"customer_id":"@c","customer_points_balance":3,"hospitality_space":"@tab","loyalty_discount_amt":40,)"
               R"("points_earned":3,"points_redeemed":40,"promo_code":"GIFT-50","promo_discount_amt":66,)"
               R"("promo_summary":"Weekend + GIFT-50","salesperson_id":"@rep","salesperson_name":"Halima Said"})";
    }
    void saleMetadataRecord()
    {
        QFETCH(QString, setup);
        QFETCH(QString, method);
        QFETCH(QString, expected);
        PosFixture f;
        QVERIFY(f.open());
        if (setup == QLatin1String("manual tz")) {
            TenantConfig tz = f.store().tenantConfig();
            // Nothing but the country differs from the other manual M-Pesa row, so the phone
            // prefix is the one thing that can change the result.
            tz.country_code = "TZ";
            QVERIFY(f.store().saveTenantConfig(tz));
        }
        // 400 + 16 % = 464.
        const InventoryItem flour = f.item("Unga 2kg", 400);
        QString customerId, tabId, tabName, repId;
        if (setup == QLatin1String("everything")) {
            // The rep has to be stored before the combo box is searched for the id further down;
            // findData gives -1 for an unknown id, and the sale would then be made without a rep.
            StaffMember rep;
            rep.id = VaultCore::newUuid();
            rep.tenant_id = PosFixture::kTenant;
            rep.name = "Halima Said";
            rep.employee_id = "EMP-0007";
            QVERIFY(f.store().upsertStaffMember(rep, false));
            repId = rep.id;
            seedRule(f, "happy_hour", "Weekend", 4); // 4 % of the 400 before tax: 16
            seedRule(f, "voucher", "GIFT-50", 50);
            // value(0) gives a default-made tab when the list is empty, so the check on the id is
            // what notices a store without any table.
            const HospitalityTab table = f.store().getHospitalityTabs(PosFixture::kTenant).value(0);
            tabId = table.id;
            tabName = table.space_name;
            QVERIFY(!tabId.isEmpty());
            QVERIFY(f.store().setSecret("loyalty_value_per_point", "1"));
        }
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(flour, nullptr, QString()));
        if (setup == QLatin1String("everything")) {
            // The 40 points are on the customer before the link, because linkCustomer hands the
            // page this very copy as its match. The table needs both its label and its id: the
            // label is what the metadata records, the id is what the commit uses to settle the
            // tab.
            const Customer c = savedCustomer(f, "Wanjiku Kamau", 0, 0, 40);
            customerId = c.id;
            linkCustomer(f, c);
            f.a().appliedVoucherCode() = "GIFT-50";
            f.a().loadedTabLabel() = tabName;
            f.a().loadedTabId() = tabId;
            f.a().salesRepCombo()->setCurrentIndex(f.a().salesRepCombo()->findData(repId));
            f.a().redeemPointsCheck()->setChecked(true);
        }
        page.setPaymentMethod(method);
        // Stays empty for the card rows, where this test has no dialog of its own to watch. For
        // the others the watcher is kept until after the checkout, so that shown() can prove the
        // dialog really came up and the values were not filled in some other way.
        std::optional<TenderWatch> tender;
        if (method == QLatin1String("Cash"))
            tender = TenderDriver::payCash(-1, 480);
        if (method == QLatin1String("M-Pesa Manual"))
            tender = TenderDriver::enterMpesaCode("0712 345 678", "qhx7-y2k 9lm");
        page.completeCheckout(false);
        if (tender)
            QVERIFY(tender->shown());
        QCOMPARE(sales(f).size(), 1);
        const FinancialDocument sale = sales(f).first();
        // Each replace works on the string in place and returns it, so the three can be chained.
        // None of the marks is the beginning of another, so their order does not matter.
        expected.replace("@c", customerId).replace("@tab", tabName).replace("@rep", repId);
        const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
        // An empty object here means that nothing may be stored at all. metaOf would give an empty
        // object for "" and for "{}" alike, so this case compares the raw text.
        if (want.isEmpty())
            QCOMPARE(sale.metadata, QString());
        else
            QCOMPARE(metaOf(sale), want);
        // All details belong in the metadata; the notes must stay free of them.
        QVERIFY(sale.notes.isEmpty());
        QCOMPARE(sale.payment_method, method);
    }

    // The screen's total is the stored grand total, and its subtotal and tax are the stored ones,
    // whatever prices the lines: variants, wholesale minimums, a customer's tier, line discounts.
    void shownTotalsAreStored_data()
    {
        // The rows check that the screen and the stored document agree to the cent. They do not
        // check which price was picked, so a wrong price used on both sides would still pass here.
        QTest::addColumn<QString>("cart");
        QTest::newRow("variant") << "variant";
        QTest::newRow("wholesale from 6 units") << "wholesale";
        QTest::newRow("vip tier on a variant") << "vip";
        QTest::newRow("trade tier with a line discount") << "trade discount";
        // Three times 33.333 is 99.999, which rounds to 100.00, while three lines rounded first
        // give 99.99. The row fails if the screen and the store round at different points.
        QTest::newRow("three lines of 33.333") << "thirds";
    }
    void shownTotalsAreStored()
    {
        QFETCH(QString, cart);
        PosFixture f;
        QVERIFY(f.open());
        PosPage& page = f.page();
        // Writes quantity and discount straight into the newest cart line, past the page's own
        // controls. It relies on each item being a new line at the end of the cart, and leaves the
        // shown totals out of date until rebuildCartTable runs. The catalogue is reloaded first,
        // because the item was created after the page last read it.
        const auto add = [&](const InventoryItem& item, double qty, const ProductVariant* variant = nullptr,
                             double discount = 0) {
            page.reloadCatalog();
            QVERIFY(page.addProductToCart(item, variant, QString()));
            f.a().cartLines().back().qty = qty;
            f.a().cartLines().back().discount_percent = discount;
        };
        ProductVariant big;
        big.id = "v-big";
        big.name = "Crate of 24";
        big.unit_price = 1499.99;
        if (cart == QLatin1String("variant") || cart == QLatin1String("vip")) {
            // The variant pointer leads into this local copy of the item, so the copy has to stay
            // alive during the call that takes it.
            const InventoryItem soda = f.item("Soda", 60, [&](InventoryItem& i) { i.variants = {big}; });
            add(soda, 3, &soda.variants[0]);
        } else if (cart == QLatin1String("wholesale")) {
            // Seven units are past the minimum of six, so the line qualifies for the wholesale
            // price: 7 x 111.11 = 777.77 instead of 7 x 123.45 = 864.15 before tax.
            const InventoryItem rice = f.item("Rice", 123.45, [](InventoryItem& i) {
                i.wholesale_price = 111.11;
                i.wholesale_min_qty = 6;
            });
            add(rice, 7);
        } else if (cart == QLatin1String("trade discount")) {
            // At the list price, 3 x 845.50 less 7.5 % is 2,346.2625, so the line ends in a part
            // of a cent and the rounding matters. The untaxed nails make the tax fall on one part
            // of the subtotal only.
            add(f.item("Cement", 845.5), 3, nullptr, 7.5);
            add(f.item("Nails 1kg", 210.25, [](InventoryItem& i) { i.is_taxable = false; }), 2);
        } else {
            for (int i = 0; i < 3; ++i)
                add(f.item(QStringLiteral("Third %1").arg(i), 33.333), 1);
        }
        if (cart == QLatin1String("vip") || cart == QLatin1String("trade discount")) {
            // The helper knows no price tier, so the customer is saved a second time under the
            // same id with the tier set. The link then uses this changed copy.
            Customer c = savedCustomer(f, "Otieno Builders", 0, 0);
            c.price_tier = cart == QLatin1String("vip") ? "vip" : "trade";
            QVERIFY(f.store().upsertCustomer(c, false));
            linkCustomer(f, c);
        }
        // Needed for every row: quantities and discounts were written into the lines directly, and
        // the labels read next would still show the totals from before.
        page.rebuildCartTable();
        PosPageTestAccess& a = f.a();
        // The labels have to be read before the checkout, since a completed sale empties the cart.
        // Whole cents allow exact comparison.
        const qint64 shownSubtotal = checkoutShownCents(a.subtotalValueLabel()->text());
        const qint64 shownTax = checkoutShownCents(a.taxValueLabel()->text());
        const qint64 shownTotal = checkoutShownCents(a.totalDueLabel()->text());
        // Three figures rounded one by one can miss each other by a cent; what the customer reads
        // must add up.
        QCOMPARE(shownSubtotal + shownTax, shownTotal);
        page.setPaymentMethod("Card");
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 1);
        const FinancialDocument sale = sales(f).first();
        QCOMPARE(qRound64(sale.subtotal * 100), shownSubtotal);
        QCOMPARE(qRound64(sale.tax_total * 100), shownTax);
        QCOMPARE(qRound64(sale.grand_total * 100), shownTotal);
    }

    // Once the tender starts the cart is what is sold: a scan, a row button or clearing while the
    // cash dialog is open changes nothing, and a second F9 opens no second dialog.
    void cartIsFixedWhileTendering()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem soap = f.item("Soap", 50, [](InventoryItem& i) { i.barcode = "6001"; });
        const InventoryItem salt = f.item("Salt", 30, [](InventoryItem& i) { i.barcode = "6002"; });
        PosPage& page = f.page();
        QVERIFY(page.handleScannedCode("6001"));
        // Starts as true so that the false checked later can only come from the refused scan
        // inside the dialog.
        bool scanned = true;
        int dialogs = 0;
        // This runs while the outer completeCheckout is still waiting for its dialog, which is the
        // moment under test. Each call in it would change the cart or start a second sale if the
        // page did not hold the cart fixed. The dialog is confirmed last, so the sale commits
        // after all these attempts.
        whenModalShows<CashTenderedDialog>([&](CashTenderedDialog* d) {
            ++dialogs;
            scanned = page.handleScannedCode("6002");
            f.a().cartButton(0, CartTableModel::Plus);
            page.clearCart();
            page.completeCheckout(false); // F9 again
            // value(0) takes the first quick note, the one for the exact amount, so no change
            // enters into the sale.
            d->findChildren<QPushButton*>("CashQuickNote").value(0)->click(); // exact
            d->findChild<QPushButton*>("AccentBtn")->click();
        });
        page.completeCheckout(false);
        QCOMPARE(dialogs, 1);
        QVERIFY(!scanned);
        QCOMPARE(sales(f).size(), 1);
        const FinancialDocument sale = sales(f).first();
        // One line of one soap at 50 plus 16 % is 58.00. A scan let through would add a salt line,
        // and the plus button would make the quantity 2. The untouched salt stock of 50 shows that
        // the refused scan did not reach the stock either.
        QCOMPARE(sale.line_items.size(), 1);
        QCOMPARE(sale.line_items.first().quantity, 1.0);
        QCOMPARE(sale.grand_total, 58.0);
        QCOMPARE(stockOf(f, soap), 49.0);
        QCOMPARE(stockOf(f, salt), 50.0);
        QVERIFY(f.cart().isEmpty());
        // No clearing event was written for the cart that was sold.
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 50))
            QVERIFY(e.event_type != QLatin1String("cart_clear"));
    }

    // A walk-in sale announces no points; a voucher is drawn down by the discount it gave on what
    // the automatic promotions left, not on the gross.
    void pointsAndVouchers()
    {
        PosFixture f;
        QVERIFY(f.open());
        // One point for each 10 spent, so the second sale's 1,000 would clearly earn points if the
        // buyer were a saved customer.
        QVERIFY(f.store().setSecret("loyalty_spend_per_point", "10"));
        seedRule(f, "happy_hour", "Clearance", 70); // 700 off the 1,000
        seedRule(f, "voucher", "GIFT-500", 500);
        // Reads the rules from the store on each call, so it gives the balance as saved at that
        // moment. A missing rule gives -1, which differs from a voucher spent down to 0.
        const auto giftBalance = [&f] {
            for (const PromoVoucherRule& r : f.store().getPromoVoucherRules(""))
                if (r.code == QLatin1String("GIFT-500"))
                    return r.remaining_balance;
            return -1.0;
        };
        const InventoryItem jacket = f.item("Jacket", 1000, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(jacket, nullptr, QString()));
        f.a().appliedVoucherCode() = "GIFT-500";
        page.rebuildCartTable();
        // The 70 % takes 700 off and leaves 300. The voucher could give 500 but covers no more
        // than what is left, so the total is zero and not negative.
        QCOMPARE(f.a().totalDueLabel()->text(), QStringLiteral("KES 0.00"));
        page.setPaymentMethod("Card");
        QCOMPARE(giftBalance(), 500.0); // pricing the cart spends nothing
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 1);
        const FinancialDocument sale = sales(f).first();
        QCOMPARE(sale.grand_total, 0.0);
        // 500 less the 300 it really gave. Taking the voucher on the gross 1,000 would have used
        // up all 500.
        QCOMPARE(giftBalance(), 200.0); // 300 drawn once, the discount the sale got
        // The recorded discount is both promotions together, 700 and 300.
        QCOMPARE(metaOf(sale).value("promo_discount_amt").toDouble(), 1000.0);
        QVERIFY(f.a().appliedVoucherCode().isEmpty());
        QVERIFY(f.a().voucherEdit()->text().isEmpty());

        // Walk-in: no points announced or recorded, even though the spend would earn them.
        for (const PromoVoucherRule& r : f.store().getPromoVoucherRules(""))
            QVERIFY(f.store().deletePromoVoucherRule("", r.id));
        // With the rules deleted, the same jacket sells for its full 1,000, so that a missing
        // points entry cannot be explained by a total of zero.
        QVERIFY(page.addProductToCart(jacket, nullptr, QString()));
        page.setPaymentMethod("Card"); // each sale starts on cash
        f.clearToasts();
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 2);
        QVERIFY(!metaOf(sales(f).first()).contains("points_earned"));
        QVERIFY(!lastToast(f).contains("Loyalty Pts"));
        QVERIFY(lastToast(f).contains("KES 1,000.00 paid via Card"));
    }

    // Credit needs a saved customer; over the limit (a limit of 0 included) only an owner at the till
    // or an operator who runs the customer directory may approve, and the approval is audited. A
    // typed buyer is enrolled with one question to such an operator, which approves the credit too.
    void creditRules_data()
    {
        // The shown column holds the title of either a box or a toast. A title that starts with
        // "Approve" or "Enrol" marks a question, any other text a refusal; the test body derives
        // from that whether an audit event is due.
        QTest::addColumn<QString>("who");       // "owner", "directory", "cashier"
        QTest::addColumn<QString>("customer");  // "saved", "typed", "none"
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("answer");        // the question's answer, when asked
        QTest::addColumn<QString>("shown");     // the box or toast title; empty: none
        QTest::addColumn<bool>("sold");
        const int yes = QMessageBox::Yes;
        const int cancel = QMessageBox::Cancel;
        const QString question = "Approve Over-Limit Credit ('Deni') Sale?";
        // 900 owed plus 100 is exactly the limit of 1,000. Reaching the limit is still allowed,
        // without a question and even for a cashier.
        QTest::newRow("100.00 on 900 owed of 1,000") << "cashier" << "saved" << 1000.0 << 100.0 << yes << "" << true;
        // 900 plus 100.05 is 1,000.05, five cents past the limit, so the comparison has to be
        // exact to the cent.
        QTest::newRow("100.05 over: owner approves") << "owner" << "saved" << 1000.0 << 100.05 << yes << question << true;
        QTest::newRow("100.05 over: owner cancels") << "owner" << "saved" << 1000.0 << 100.05 << cancel << question
                                                    << false;
        QTest::newRow("100.05 over: directory manager approves") << "directory" << "saved" << 1000.0 << 100.05 << yes
                                                                  << question << true;
        QTest::newRow("100.05 over: cashier in the owner's session refused")
            << "cashier" << "saved" << 1000.0 << 100.05 << yes << "Customer Credit Limit Exceeded" << false;
        // A limit of 0 means no credit without approval, not credit without a limit: even 10.00
        // brings the question.
        QTest::newRow("limit 0: owner approves") << "owner" << "saved" << 0.0 << 10.0 << yes << question << true;
        QTest::newRow("limit 0: cashier refused") << "cashier" << "saved" << 0.0 << 10.0 << yes
                                                  << "Customer Credit Limit Exceeded" << false;
        // A typed buyer starts with a limit of 0, so the sale is over the limit as well. The one
        // enrolment question has to cover both; a second box would be a change of behaviour.
        const QString enrol = "Enrol Walk-in Mary and Sell on Credit ('Deni')?";
        QTest::newRow("typed customer: owner enrols") << "owner" << "typed" << 0.0 << 10.0 << yes << enrol << true;
        QTest::newRow("typed customer: owner cancels") << "owner" << "typed" << 0.0 << 10.0 << cancel << enrol << false;
        QTest::newRow("typed customer: directory manager enrols") << "directory" << "typed" << 0.0 << 10.0 << yes << enrol
                                                                 << true;
        QTest::newRow("typed customer: cashier refused") << "cashier" << "typed" << 0.0 << 10.0 << yes
                                                         << "Saved Customer Required for Credit ('Deni') Sale" << false;
        QTest::newRow("no name or phone") << "owner" << "none" << 0.0 << 10.0 << yes
                                          << "Customer Required for Credit ('Deni') Sale" << false;
    }
    void creditRules()
    {
        QFETCH(QString, who);
        QFETCH(QString, customer);
        QFETCH(double, limit);
        QFETCH(double, price);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(bool, sold);
        PosFixture f;
        QVERIFY(f.open());
        // The owner rows change nothing, as the fixture starts with the owner at the till. For the
        // others, the access level on the customer directory is the one difference between the
        // operator who may approve and the one who may not.
        if (who == QLatin1String("cashier"))
            QVERIFY(f.operateAs({{"customers.directory", AccessLevel::ViewOnly}}));
        else if (who == QLatin1String("directory"))
            QVERIFY(f.operateAs({{"customers.directory", AccessLevel::FullAccess}}));
        // Untaxed, so the total equals the price column and the amounts in the rows can be added
        // to the debt directly.
        const InventoryItem item = f.item("Paint 4L", price, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        // The saved customer already owes 900. The typed one is just a name in the field without a
        // match behind it, and for "none" the fields stay empty.
        if (customer == QLatin1String("saved"))
            linkCustomer(f, savedCustomer(f, "Wanjiku Kamau", limit, 900));
        else if (customer == QLatin1String("typed"))
            f.a().customerNameEdit()->setText("Walk-in Mary");
        page.setPaymentMethod("Credit");
        f.clearToasts();
        // Armed for every row, also those that expect no question. If a box appears it is answered
        // and its title, text and default button are kept for the checks below; otherwise shown()
        // is false and the toast is checked instead.
        const TenderWatch box = TenderDriver::answerBox(QMessageBox::StandardButton(answer));
        page.completeCheckout(false);
        const bool asked = shown.startsWith("Approve") || shown.startsWith("Enrol");
        const bool typed = customer == QLatin1String("typed");
        // A refusal may come as a box or as a toast, and both are accepted as long as the title
        // matches. With a question, no button may be preset, and the text must name the amount of
        // this sale.
        if (box.shown()) {
            QCOMPARE(box->title, shown);
            if (asked) {
                QVERIFY(!box->hasDefault);
                QVERIFY(box->text.contains(QStringLiteral("KES %1").arg(QLocale(QLocale::English).toString(price, 'f', 2))));
            }
        } else {
            if (shown.isEmpty())
                QVERIFY(!lastToast(f).contains("Credit Limit"));
            else
                QVERIFY2(lastToast(f).contains(shown), qPrintable(lastToast(f)));
        }
        QCOMPARE(sales(f).size(), sold ? 1 : 0);
        int approvals = 0;
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 50)) {
            if (e.event_type != QLatin1String("credit_limit_override"))
                continue;
            ++approvals;
            QCOMPARE(e.severity, QStringLiteral("warning"));
            // The debt is the one before this sale, 900.00 and not 1,000.05, and a buyer just
            // enrolled owes 0.00. The summary also has to name the document it approved, so the
            // event can be traced to the sale.
            QVERIFY(e.summary.contains(typed ? "owed KES 0.00" : "owed KES 900.00"));
            QVERIFY(e.summary.contains("limit KES " + QLocale(QLocale::English).toString(limit, 'f', 2)));
            QVERIFY(e.summary.contains(sales(f).value(0).doc_number));
        }
        // A cancelled question and a sale within the limit must leave no approval in the log; an
        // approved one leaves exactly one.
        QCOMPARE(approvals, sold && asked ? 1 : 0);
        // The typed buyer is saved only with the yes, and once.
        int walkIns = 0;
        for (const Customer& c : f.store().getCustomers(PosFixture::kTenant))
            walkIns += c.name == QLatin1String("Walk-in Mary") ? 1 : 0;
        QCOMPARE(walkIns, typed && sold ? 1 : 0);
        if (sold) {
            // A credit sale is stored as an unpaid invoice, and the toast names the account it was
            // posted to.
            const FinancialDocument sale = sales(f).first();
            QCOMPARE(sale.doc_type, QStringLiteral("invoice"));
            QCOMPARE(sale.status, QStringLiteral("unpaid"));
            QVERIFY(lastToast(f).contains("Credit Sale Recorded — " + sale.doc_number));
            QVERIFY2(lastToast(f).contains(typed ? "posted to Walk-in Mary's account" : "posted to Wanjiku Kamau's account"),
                     qPrintable(lastToast(f)));
        }
    }

    // A side record that refuses leaves no sale, no stock change and no outbox entry, keeps the
    // cart, and tells the cashier why.
    void sideRecordRefusalStopsTheSale_data()
    {
        // Each row makes another record of the same commit refuse. The why column is part of the
        // toast, so the cashier learns which record it was and not just that the sale failed.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("why");
        QTest::newRow("wallet drawdown")
            << "wallet" << "The customer's wallet could not be drawn down: Could not save the wallet balances; nothing "
                           "was changed. Nothing was sold.";
        QTest::newRow("voucher redemption") << "voucher" << "Voucher GIFT-50 could not be redeemed";
        // The voucher starts with 50 and loses 30 while the cash dialog is open, so 20 is left
        // against the 50 the customer was shown. The sale must stop rather than charge a total
        // nobody agreed to.
        QTest::newRow("voucher spent meanwhile") << "voucher spent" << "now gives 20.00 instead of the 50.00 shown";
        QTest::newRow("tab gone") << "tab" << "The tab of Table 9 could not be settled";
    }
    void sideRecordRefusalStopsTheSale()
    {
        QFETCH(QString, record);
        QFETCH(QString, why);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem tea = f.item("Tea 500g", 250, [](InventoryItem& i) { i.is_taxable = false; });
        seedRule(f, "voucher", "GIFT-50", 50);
        const Customer buyer = savedCustomer(f, "Wanjiku Kamau", 0, 0);
        QVERIFY(f.store().topUpCustomerWallet("", buyer.id, 1000, "Cash", "", nullptr));
        // Puts the voucher balance, the wallet balance and the number of ledger entries into one
        // string, "50 1000 1" after the setup, so that one comparison covers all three. front()
        // relies on the voucher being the single rule in this store.
        const auto sideRecords = [&f, &buyer] {
            return QStringLiteral("%1 %2 %3")
                .arg(f.store().getPromoVoucherRules("").front().remaining_balance)
                .arg(f.store().getCustomerWalletBalance("", buyer.id))
                .arg(f.store().getCustomerWalletLedger("", "").size());
        };
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(tea, nullptr, QString()));
        // Counted after the setup, so that entries from seeding do not matter and any difference
        // later comes from the checkout.
        const int outboxBefore = f.store().getOutboxEntries(PosFixture::kTenant, false).size();
        if (record == QLatin1String("wallet")) {
            linkCustomer(f, buyer);
            page.setPaymentMethod("Wallet");
            // Comes after the top-up above, which writes to the same rows and would be refused
            // too.
            failKeyWrites(f, "customer_wallets_");
        } else {
            // The voucher that is spent meanwhile needs a tender with a dialog that stays open,
            // hence cash; the other rows do not depend on the tender.
            page.setPaymentMethod(record == QLatin1String("voucher spent") ? "Cash" : "Card");
        }
        if (record.startsWith("voucher")) {
            f.a().appliedVoucherCode() = "GIFT-50";
            page.rebuildCartTable();
        }
        if (record == QLatin1String("voucher"))
            failKeyWrites(f, "promo_voucher_rules_");
        if (record == QLatin1String("tab")) {
            // The label looks like a loaded table, but no tab has this id, so settling it inside
            // the commit has to fail.
            f.a().loadedTabLabel() = "Table 9";
            f.a().loadedTabId() = "no-such-tab";
        }
        // Spent elsewhere while the cashier counts the cash: 30 of its 50 are gone.
        std::optional<TenderWatch> tender;
        // The handler runs after the cart was priced and before the sale commits. It redeems 30
        // under the code in small letters, which finds the same voucher, then pays 200: the 250
        // for the tea less the 50 still shown.
        if (record == QLatin1String("voucher spent"))
            tender = TenderWatch::on<CashTenderedDialog>([&f](CashTenderedDialog* d, TenderSeen&) {
                QVERIFY(f.store().redeemPromoOrGiftVoucher("", "gift-50", 30, nullptr, nullptr, true));
                d->findChild<QDoubleSpinBox*>("CashTenderedAmount")->setValue(200);
                d->findChild<QPushButton*>("AccentBtn")->click();
            });
        // The redemption in the dialog is a real one and has to remain, so this row expects 20 on
        // the voucher. A snapshot taken here would still say 50.
        const QString sideBefore = record == QLatin1String("voucher spent") ? QStringLiteral("20 1000 1") : sideRecords();
        f.clearToasts();
        page.completeCheckout(false);
        if (tender)
            QVERIFY(tender->shown());
        // Everything is checked together, because the sale and its side records must commit as one
        // or not at all: a document, a stock change or an outbox entry left behind would mean that
        // part of it had been written.
        QCOMPARE(sales(f).size(), 0);
        QCOMPARE(sideRecords(), sideBefore);
        QCOMPARE(stockOf(f, tea), 50.0);
        QCOMPARE(f.store().getOutboxEntries(PosFixture::kTenant, false).size(), outboxBefore);
        QCOMPARE(f.cart(), QStringList{"Tea 500g x1"});
        QVERIFY2(lastToast(f).contains("Unable to complete sale"), qPrintable(lastToast(f)));
        QVERIFY2(lastToast(f).contains(why), qPrintable(lastToast(f)));
    }

    // The tab and the wallet settle with the sale; the page lets go of the tab afterwards.
    void sideRecordsSettleWithTheSale()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem chips = f.item("Chips", 150, [](InventoryItem& i) { i.is_taxable = false; });
        // The table gets a stored line first, so that the emptied tab at the end is the result of
        // the sale.
        HospitalityTab table = f.store().getHospitalityTabs(PosFixture::kTenant).value(0);
        HospitalityTabItem line;
        line.item_id = chips.id;
        line.name = "Chips";
        line.qty = 1;
        line.unit_price = 150;
        table.items = {line};
        QVERIFY(f.store().upsertHospitalityTab(PosFixture::kTenant, table));
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(chips, nullptr, QString()));
        const Customer c = savedCustomer(f, "Wanjiku Kamau", 0, 0);
        // The top-up is exactly the price, so the sale takes the wallet to 0.00 and a second
        // drawdown could not go unnoticed.
        QVERIFY(f.store().topUpCustomerWallet("", c.id, 150, "Cash", "", nullptr));
        linkCustomer(f, c);
        f.a().loadedTabLabel() = table.space_name;
        f.a().loadedTabId() = table.id;
        // Small letters here and "Wallet" elsewhere: both have to select the same tender.
        page.setPaymentMethod("wallet");
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 1);
        const FinancialDocument sale = sales(f).first();
        const std::vector<CustomerWalletLedgerEntry> drawn = f.store().getCustomerWalletLedger("", c.id);
        // The ledger lists the newest entry first, so front() is the drawdown. It must carry the
        // number of the sale, which ties the movement of the wallet to its document.
        QCOMPARE(drawn.size(), std::size_t(2)); // the top-up, then the one drawdown
        QCOMPARE(drawn.front().entry_type, QStringLiteral("drawdown"));
        QCOMPARE(drawn.front().amount, 150.0);
        QCOMPARE(drawn.front().doc_number, sale.doc_number);
        QCOMPARE(f.store().getCustomerWalletBalance("", c.id), 0.0);
        QCOMPARE(metaOf(sale).value("hospitality_space").toString(), table.space_name);
        for (const HospitalityTab& t : f.store().getHospitalityTabs(PosFixture::kTenant))
            if (t.id == table.id)
                QVERIFY(t.items.isEmpty());
        QVERIFY(f.a().loadedTabId().isEmpty());
        QVERIFY(f.a().loadedTabLabel().isEmpty());
        // The next customer starts on the shop's default method, not on this one's wallet.
        QCOMPARE(f.a().currentPaymentMethod(), QStringLiteral("Cash"));
    }

    // A wallet sale needs a saved customer with enough in the wallet (to the cent).
    void walletBalance_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("refusal");
        // A wallet may be emptied to exactly zero, while five cents too little already refuses the
        // sale. The last row costs 1.00, less than the wallet holds, so that a missing link is the
        // one possible reason.
        QTest::newRow("100.00 of 100.00") << 100.0 << true << "";
        QTest::newRow("100.05 of 100.00") << 100.05 << true << "Insufficient Prepayment Wallet Balance";
        QTest::newRow("no saved customer") << 1.0 << false << "Saved Customer Required for Wallet Tender";
    }
    void walletBalance()
    {
        QFETCH(double, price);
        QFETCH(bool, linked);
        QFETCH(QString, refusal);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Rice", price, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        const Customer buyer = savedCustomer(f, "Wanjiku Kamau", 0, 0);
        QVERIFY(f.store().topUpCustomerWallet("", buyer.id, 100, "Cash", "", nullptr));
        // Without the link the customer and the 100.00 exist in the store but the page has no
        // match, so the wallet must not be touched.
        if (linked)
            linkCustomer(f, buyer);
        page.setPaymentMethod("Wallet");
        f.clearToasts();
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), refusal.isEmpty() ? 1 : 0);
        // Either the whole price is taken or nothing: 100 less 100 leaves 0, and a refusal leaves
        // 100.
        QCOMPARE(f.store().getCustomerWalletBalance("", buyer.id), refusal.isEmpty() ? 100 - price : 100.0);
        if (!refusal.isEmpty())
            QVERIFY(lastToast(f).contains(refusal));
        if (refusal.startsWith("Insufficient"))
            QVERIFY(lastToast(f).contains("Wanjiku Kamau has KES 100.00 in their Wallet (Total Due: KES 100.05)"));
    }

    // A cash sale shows the change in the banner and the toast and clears the page; a sale by any
    // other method hides the banner. A fully discounted cash sale needs no cash at all.
    void afterTheSale_data()
    {
        // The figures of the first row: 2,000.00 less 1,234.56 is 765.44. A total of zero still
        // counts as a cash sale and shows the banner with zeros, although no cash was counted.
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("banner"); // "@n" stands for the sale's number; empty: hidden
        QTest::addColumn<QString>("toast");
        QTest::newRow("cash 1,234.56 paid with 2,000")
            << "Cash" << 1234.56 << "Last Sale (@n)  ·  Total: KES 1,234.56  ·  Tendered: KES 2,000.00  ·  GIVE CHANGE: KES 765.44"
            << "Tendered: KES 2,000.00  ·  Change: KES 765.44";
        QTest::newRow("fully discounted cash sale")
            << "Cash" << 0.0 << "Last Sale (@n)  ·  Total: KES 0.00  ·  Tendered: KES 0.00  ·  GIVE CHANGE: KES 0.00"
            << "Tendered: KES 0.00  ·  Change: KES 0.00";
        QTest::newRow("card") << "Card" << 1234.56 << "" << "KES 1,234.56 paid via Card";
    }
    void afterTheSale()
    {
        QFETCH(QString, method);
        QFETCH(double, price);
        QFETCH(QString, banner);
        QFETCH(QString, toast);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Radio", price, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        // Shown by hand so that the card row proves the sale hides it; a banner that was hidden
        // from the start would pass without any work.
        f.a().changeBanner()->show(); // left from an earlier cash sale
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        f.a().customerNameEdit()->setText("Baraka");
        f.a().customerPhoneEdit()->setText("0711 222 333");
        f.a().cashTenderedEdit()->setText("2,000");
        std::optional<TenderWatch> cash;
        // For a price of 0 no watcher is armed, since the sale has to complete without the cash
        // dialog.
        if (price > 0 && method == QLatin1String("Cash"))
            cash = TenderDriver::payCash(-1, 2000);
        page.setPaymentMethod(method);
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 1);
        const FinancialDocument sale = sales(f).first();
        if (cash)
            QVERIFY(cash->shown());
        // The cash details are recorded only when cash was really counted, so the free sale has
        // none although its method is cash.
        QCOMPARE(metaOf(sale).contains("cash_tendered"), price > 0 && method == QLatin1String("Cash"));
        // isHidden() tells whether the banner itself was hidden. isVisible() would be false for it
        // here in any case, because this test does not show the page.
        QCOMPARE(f.a().changeBanner()->isHidden(), banner.isEmpty());
        if (!banner.isEmpty())
            QCOMPARE(f.a().changeBannerLabel()->text(), QString(banner).replace("@n", sale.doc_number));
        QVERIFY(lastToast(f).contains("Sale completed — " + sale.doc_number));
        QVERIFY2(lastToast(f).contains(toast), qPrintable(lastToast(f)));
        // The page is ready for the next customer: the method back to the default (cash), the
        // sales rep kept.
        QVERIFY(f.cart().isEmpty());
        QVERIFY(f.a().customerNameEdit()->text().isEmpty());
        QVERIFY(f.a().customerPhoneEdit()->text().isEmpty());
        QVERIFY(f.a().cashTenderedEdit()->text().isEmpty());
        QVERIFY(!f.a().redeemPointsCheck()->isChecked());
        QCOMPARE(f.a().currentPaymentMethod(), QStringLiteral("Cash"));
        // The stored draft has to be empty too, not just the cart on screen; otherwise a draft
        // loaded later would bring back goods that were already sold.
        QString name, phone, chosen;
        QVERIFY(f.store().loadPosCartDraft(&name, &phone, &chosen).isEmpty());
    }

    // F9 on a card or bank sale opens its payment step, as it does for cash: confirmed, the sale
    // keeps the reference typed and the next customer starts on cash; cancelled, nothing is sold
    // and the cart and method stay.
    void cardAndBankSalesAskFirst_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("reference"); // typed; empty with confirm false: cancelled
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("title");
        // The spaces around the code are typed on purpose: the stored reference must be the
        // trimmed "04417Z".
        QTest::newRow("card, approval code") << "Card" << " 04417Z " << true << "Card Payment";
        // The code is optional. With none typed the sale goes through, and reading the reference
        // from the metadata gives an empty string whether the key is there or not.
        QTest::newRow("card, no code") << "Card" << "" << true << "Card Payment";
        QTest::newRow("bank transfer, reference") << "Bank Transfer" << "FT26365ABC" << true << "Bank Transfer Payment";
        QTest::newRow("bank transfer, cancelled") << "Bank Transfer" << "" << false << "Bank Transfer Payment";
    }
    void cardAndBankSalesAskFirst()
    {
        QFETCH(QString, method);
        QFETCH(QString, reference);
        QFETCH(bool, confirm);
        PosFixture f;
        QVERIFY(f.open());
        // Other tests here sell by card without a dialog of their own to answer, because the
        // fixture confirms the payment step for them. This one turns that off to see and answer
        // the step itself.
        f.answerPaymentStepsMyself();
        const InventoryItem item = f.item("Radio", 1000, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        // The key press below goes to the window like a real one, so the page has to be shown and
        // active for its F9 shortcut to react. Calling completeCheckout directly would not cover
        // the shortcut.
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod(method);
        QString title, amount;
        bool shown = false;
        whenModalShowsWithin<QDialog>(&page, [&](QDialog* d) {
            shown = true;
            title = d->windowTitle();
            amount = d->findChild<QLabel*>("ReferencedTenderAmount")->text();
            d->findChild<QLineEdit*>("ReferencedTenderReference")->setText(reference);
            if (confirm)
                d->accept();
            else
                d->reject();
        });
        QTest::keyClick(page.windowHandle(), Qt::Key_F9);
        // Checked before the title and amount, which stay empty if no dialog came, so that the
        // failure names the real cause.
        QVERIFY2(shown, "F9 completed the sale without its payment step");
        QTEST(title, "title");
        QCOMPARE(amount, QStringLiteral("KES 1,000.00"));
        QCOMPARE(sales(f).size(), confirm ? 1 : 0);
        if (confirm) {
            QCOMPARE(sales(f).first().payment_method, method);
            QCOMPARE(metaOf(sales(f).first()).value("payment_reference").toString(), reference.trimmed());
            QCOMPARE(f.a().currentPaymentMethod(), QStringLiteral("Cash"));
        } else {
            QCOMPARE(f.cart(), QStringList{"Radio x1"});
            QCOMPARE(f.a().currentPaymentMethod(), method);
        }
    }

    // The rights and the cart come first: a view-only till and an empty cart commit nothing.
    void refusedBeforeTheTender_data()
    {
        // One row for each check. The first puts an item in the cart and the second keeps full
        // rights, so each refusal can have one cause only.
        QTest::addColumn<bool>("viewOnly");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("toast");
        QTest::newRow("view only") << true << false << "View-only access";
        QTest::newRow("empty cart") << false << true << "Cart is empty";
    }
    void refusedBeforeTheTender()
    {
        QFETCH(bool, viewOnly);
        QFETCH(bool, empty);
        QFETCH(QString, toast);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Radio", 100);
        PosPage& page = f.page();
        if (!empty)
            QVERIFY(page.addProductToCart(item, nullptr, QString()));
        // The operator changes after the item was added, so the setup does not depend on whether a
        // view-only operator may fill the cart.
        if (viewOnly)
            QVERIFY(f.operateAs({{"pos.checkout", AccessLevel::ViewOnly}}));
        // A new page is on cash, so the cash dialog is the one that would open. The watcher would
        // cancel it, which keeps a failing run from hanging, and shown() then reports that it came
        // up.
        const TenderWatch cash = TenderDriver::cancel<CashTenderedDialog>();
        page.completeCheckout(false);
        QVERIFY(!cash.shown());
        QVERIFY(lastToast(f).contains(toast));
        QCOMPARE(sales(f).size(), 0);
    }

    // Buy 2 get 1 on three units, a gift voucher on what that leaves and the rest paid from the
    // customer's wallet: the totals show both promotions, the customer panel the wallet, and the
    // sale spends the voucher and the wallet once. Saved as PNG files when ZUVENIKA_SHOTS_OUT names
    // a folder, at the page's default size and at 1366x768.
    void promotionVoucherAndWalletAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default size") << QSize(1500, 900);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void promotionVoucherAndWalletAsShown()
    {
        QFETCH(QSize, size);
        PosFixture f;
        QVERIFY(f.open());
        Theme::apply(*qApp, false);
        const InventoryItem juice = f.item("Mango Juice 1L", 100, [](InventoryItem& i) { i.is_taxable = false; });
        seedRule(f, "bogo", "", 0);
        seedRule(f, "voucher", "GIFT-50", 50);
        const Customer c = savedCustomer(f, "Wanjiku Kamau", 0, 0);
        QVERIFY(f.store().topUpCustomerWallet("", c.id, 500, "M-Pesa", "", nullptr));
        PosPage& page = f.page();
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Three units are the smallest number that brings one free at buy two, get one.
        for (int i = 0; i < 3; ++i)
            QVERIFY(page.addProductToCart(juice, nullptr, QString()));
        // Unlike linkCustomer, this goes through the page's own match of the typed name and phone,
        // as the wallet in the customer panel depends on it.
        f.a().customerNameEdit()->setText(c.name);
        f.a().customerPhoneEdit()->setText(c.phone);
        page.refreshCustomerMatchAndLoyalty();
        // Typed in small letters and applied with the button, so the field, the look-up and the
        // repricing are all part of the test. The caption must show the code as the rule spells
        // it.
        f.a().voucherEdit()->setText("gift-50");
        f.clearToasts();
        f.a().applyVoucherButton()->click();
        QVERIFY(!lastToast(f).contains("Invalid or Expired Code"));
        QCoreApplication::processEvents();
        // 3 x 100 less the free one is 200, less the voucher's 50 is 150. The two promotions
        // together also happen to be 150, so the two labels show the same amount for different
        // reasons.
        QCOMPARE(f.a().promoCaptionLabel()->text(), QStringLiteral("Promo: BOGO (1 free) + GIFT-50"));
        QCOMPARE(f.a().promoValueLabel()->text(), QStringLiteral("- KES 150.00"));
        QCOMPARE(f.a().totalDueLabel()->text(), QStringLiteral("KES 150.00"));
        QVERIFY(f.a().loyaltyPanel()->isVisible());
        QVERIFY2(f.a().loyaltyLabel()->text().contains("Wallet: KES 500.00"), qPrintable(f.a().loyaltyLabel()->text()));
        const QImage shot = grabAsShown(&page);
        // An empty name means that no control is cut off at this size.
        QCOMPARE(firstCutControl(&page), QString());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("pos-promotion-voucher-wallet-%1x%2.png")
                                          .arg(size.width())
                                          .arg(size.height())));
        // Scrolled down as the cashier would, where the totals do not fit the height.
        for (QScrollArea* area : page.findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // Lets the scrolled page lay out and repaint before it is grabbed.
        QCoreApplication::processEvents();
        QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("pos-promotion-voucher-wallet-%1x%2-scrolled.png")
                                                        .arg(size.width())
                                                        .arg(size.height())));

        page.setPaymentMethod("Wallet");
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 1);
        // The voucher is used up to 0.00 and the wallet goes from 500 to 350. The two ledger
        // entries are the top-up and a single drawdown.
        QCOMPARE(sales(f).first().grand_total, 150.0);
        QCOMPARE(f.store().getPromoVoucherRules("").front().remaining_balance, 0.0);
        QCOMPARE(f.store().getCustomerWalletBalance("", c.id), 350.0);
        QCOMPARE(f.store().getCustomerWalletLedger("", c.id).size(), std::size_t(2));
    }

    // A code that no rule has, or a spent voucher: the warning, and the totals stay as they were.
    void unknownOrSpentCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no such rule") << "NOPE-10";
        QTest::newRow("spent voucher") << "GIFT-50";
    }
    void unknownOrSpentCode()
    {
        QFETCH(QString, typed);
        PosFixture f;
        QVERIFY(f.open());
        seedRule(f, "voucher", "GIFT-50", 50);
        // Redeeming 80 from a voucher of 50 succeeds and uses up what is there, so the code still
        // exists but has nothing left to give. In the first row this voucher is present too, and a
        // typed code must not be mistaken for it.
        QVERIFY(f.store().redeemPromoOrGiftVoucher("", "GIFT-50", 80, nullptr, nullptr, true));
        const InventoryItem soap = f.item("Soap", 80, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(soap, nullptr, QString()));
        // Taken before the code is applied and also compared with the known 80.00, so that two
        // equal but wrong totals would not pass.
        const QString before = f.a().totalDueLabel()->text();
        f.a().voucherEdit()->setText(typed);
        f.clearToasts();
        f.a().applyVoucherButton()->click();
        QVERIFY2(lastToast(f).contains("Invalid or Expired Code"), qPrintable(lastToast(f)));
        QCOMPARE(f.a().totalDueLabel()->text(), before);
        QCOMPARE(before, QStringLiteral("KES 80.00"));
    }

    // After a cash sale the change reminder stays where it is while the next cart is filled: the
    // product list (and the cart) under the pointer do not move when the next item is added, so a
    // second click lands on the product it was aimed at. Clearing the cart lets it go.
    void theNextItemLeavesTheListWhereItWas_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("on a 1366 x 768 laptop") << QSize(1118, 678); // the reminder above the products
        QTest::newRow("large") << QSize(1500, 930);                   // the reminder above the cart
    }
    void theNextItemLeavesTheListWhereItWas()
    {
        QFETCH(QSize, size);
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem paint = f.item("White Paint 4L", 1800, [](InventoryItem& i) { i.is_taxable = false; });
        const InventoryItem screws = f.item("Wood Screws 1in (100)", 250, [](InventoryItem& i) { i.is_taxable = false; });
        // A third product, so the list has a row below the one aimed at.
        f.item("Hinges 3in Pair", 180);
        Theme::apply(*qApp, false);
        PosPage& page = f.page();
        page.resize(size);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.addProductToCart(paint, nullptr, QString()));
        const TenderWatch cash = TenderDriver::payCash(-1, 2000);
        page.completeCheckout(false);
        QVERIFY(cash.shown());
        QCoreApplication::processEvents();
        QVERIFY(f.a().changeBanner()->isVisible());
        const QString shot = QStringLiteral("pos-%1x%2").arg(size.width()).arg(size.height());
        QVERIFY(saveShotIfAsked(grabAsShown(&page), shot + QStringLiteral("-after-cash-sale.png")));

        QTableView* products = f.a().catalogTable();
        QTableView* cart = f.a().cartTable();
        const auto placeOf = [&](QWidget* w) { return w->mapTo(&page, QPoint(0, 0)); };
        // The point is kept in page coordinates, as a resting mouse pointer would be. Mapping it
        // back into the table later gives the product that lies there then, so a list that moved
        // by a row shows up as another name.
        const QPoint aimedAt = products->viewport()->mapTo(&page, products->visualRect(products->model()->index(1, 0)).center());
        const QString underPointer = products->indexAt(products->viewport()->mapFrom(&page, aimedAt)).data().toString();
        // The viewports are measured and not the tables, since it is the rows that must not move
        // under the pointer.
        const QPoint productsBefore = placeOf(products->viewport());
        const QPoint cartBefore = placeOf(cart->viewport());

        QVERIFY(page.addProductToCart(screws, nullptr, QString())); // the first click of the next sale
        QCoreApplication::processEvents();
        QCOMPARE(placeOf(products->viewport()), productsBefore);
        QCOMPARE(placeOf(cart->viewport()), cartBefore);
        QCOMPARE(products->indexAt(products->viewport()->mapFrom(&page, aimedAt)).data().toString(), underPointer);
        QVERIFY(f.a().changeBanner()->isVisible());
        QCOMPARE(firstCutControl(f.a().cartTable()->window()), QString());
        QVERIFY(saveShotIfAsked(grabAsShown(&page), shot + QStringLiteral("-next-item.png")));

        // Called directly, which clears without the question that the Clear button asks.
        page.clearCart();
        QVERIFY(f.a().changeBanner()->isHidden());
    }

    // A credit sale was one customer's: the next sale starts on the default method. Another method
    // stays, as the cashier chose it (afterTheSale).
    void aCreditSaleLeavesTheDefaultMethod()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Cement 50kg", 850, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        // The limit of 50,000 is far above the 850, so no approval box interrupts the sale.
        linkCustomer(f, savedCustomer(f, "Wanjiku Kamau", 50000, 0));
        page.setPaymentMethod("Credit");
        page.completeCheckout(false);
        QCOMPARE(sales(f).size(), 1);
        QCOMPARE(sales(f).first().status, QStringLiteral("unpaid"));
        QCOMPARE(f.a().currentPaymentMethod(), QStringLiteral("Cash"));
        // The chips are checked as well as the method, because the cashier reads the choice from
        // them and they could be left on the old one.
        QVERIFY(f.a().paymentChips().value("Cash")->isChecked());
        QVERIFY(!f.a().paymentChips().value("Credit")->isChecked());
    }

    // Clear asks before a cart with lines goes; an empty cart needs no question.
    void clearingAFullCartAsks_data()
    {
        // The asked column holds the box's title and text joined by a bar. The rows with one and
        // eight lines cover both wordings, "the 1 line" and "all 8 lines".
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("left");
        QTest::newRow("eight lines, cancelled") << 8 << int(QMessageBox::Cancel)
                                                << "Clear the Cart?|Remove all 8 lines of this sale from the cart?" << 8;
        QTest::newRow("eight lines, confirmed") << 8 << int(QMessageBox::Yes)
                                                << "Clear the Cart?|Remove all 8 lines of this sale from the cart?" << 0;
        QTest::newRow("one line, confirmed") << 1 << int(QMessageBox::Yes)
                                             << "Clear the Cart?|Remove the 1 line of this sale from the cart?" << 0;
        QTest::newRow("an empty cart") << 0 << int(QMessageBox::Yes) << "" << 0;
    }
    void clearingAFullCartAsks()
    {
        QFETCH(int, lines);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(int, left);
        PosFixture f;
        QVERIFY(f.open());
        PosPage& page = f.page();
        // Every item is a different product, so each one becomes a line of its own; the same
        // product added again would not raise the number of lines reliably.
        for (int i = 0; i < lines; ++i)
            QVERIFY(page.addProductToCart(f.item(QStringLiteral("Nails %1in").arg(i + 1), 100), nullptr, QString()));
        // Stays empty if no box appears, which is exactly what the empty cart's row expects.
        QString question;
        answerMessageBox(&page, QStringLiteral("ClearCartBox"), QMessageBox::StandardButton(answer),
                         [&](QMessageBox* box) { question = box->windowTitle() + u'|' + box->text(); });
        f.a().clearButton()->click();
        QCoreApplication::processEvents();
        QCOMPARE(question, asked);
        QCOMPARE(int(f.cart().size()), left);
        // The audit log gets one entry when a cart with lines was really cleared. A cancelled
        // question and an empty cart leave none.
        int audited = 0;
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(PosFixture::kTenant, 50))
            audited += e.event_type == QLatin1String("cart_clear") ? 1 : 0;
        QCOMPARE(audited, lines > 0 && left == 0 ? 1 : 0);
    }

    // The page after a cash sale as the cashier sees it: the change banner over the emptied cart and
    // the confirmation; saved as a PNG file when ZUVENIKA_SHOTS_OUT names a folder.
    void afterCashSaleAsShown()
    {
        PosFixture f;
        QVERIFY(f.open());
        const InventoryItem item = f.item("Blanket", 1234.56, [](InventoryItem& i) { i.is_taxable = false; });
        Theme::apply(*qApp, false);
        PosPage& page = f.page();
        page.resize(1500, 930);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        const TenderWatch cash = TenderDriver::payCash(-1, 2000);
        page.completeCheckout(false);
        QVERIFY(cash.shown());
        QCoreApplication::processEvents();
        QVERIFY(f.a().changeBanner()->isVisible());
        // Only the end is compared, because the text starts with the number of the sale. 2,000.00
        // less 1,234.56 is 765.44.
        QVERIFY(f.a().changeBannerLabel()->text().endsWith("GIVE CHANGE: KES 765.44"));
        const QImage shot = grabAsShown(&page);
        QCOMPARE(firstCutControl(&page), QString());
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, "pos-after-cash-sale.png"));
    }
};

// The class has Q_OBJECT and is defined in this .cpp, so the generated moc code has to be included
// after it, where the full class is known.
ZUVENIKA_TEST_MAIN(TstPosCheckout)
#include "tst_poscheckout.moc"
